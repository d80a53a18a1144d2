#pragma once

#include "engine/scene/Component.h"

namespace tw {

class Boid;

/// The unseen leader of a flock: it makes the members and flies round a closed route, which they follow.
class Flock : public Component {
    TW_CLASS(Flock, Component);

public:
    Ref<Boid> BoidTemplate;
    int BoidCount = 10;
    float Speed = 100;
    /// The distance at which a waypoint counts as reached.
    float TresholdDist = 2;
    List<Ref<SceneObject>> WayPoints;
    List<Ref<Boid>> Boids;

protected:
    void whenStarted() override;
    void whenDestroyed() override;

private:
    void frameUpdate() override;

    int _currentPointIndex = 0;
};

} // namespace tw
