#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace tw {

class Flock;

/// The pull towards the leader, and towards the middle of the neighbours.
struct Alighnment {
    float ToOriginForce = 50;
    float ToOriginRange = 100;
    float Gravity = 2;
};
TW_STRUCT(Alighnment);

/// The push away from neighbours.
struct Separation {
    float AvoidanceRadius = 50;
    float AvoidanveForce = 20;
};
TW_STRUCT(Separation);

/// How strongly neighbours' headings are taken up.
struct Cohesion {
    float FollowVelocity = 4;
    float FollowRadius = 40;
};
TW_STRUCT(Cohesion);

/// A member of a flock, steered by its leader, its neighbours and chance.
class Boid : public Component {
    TW_CLASS(Boid, Component);

public:
    float RandomTime() const { return 1 / RandomFreq; }

    Ref<tw::Flock> Flock;
    float MinSpeed = 20;
    /// Radians a second.
    float TurnSpeed = 20;
    float RandomFreq = 20;
    float RandomForce = 20;
    tw::Alighnment Alighnment;
    tw::Separation Separation;
    tw::Cohesion Cohesion;
    /// How many members it looks at in a frame.
    int MaxIterations = 10;

protected:
    void whenStarted() override;

private:
    void frameUpdate() override;
    Routine changeRandomPush();
    Vec3 neighbourForce(Vec3 position) const;

    Vec3 _velocity;
    Vec3 _normalizedVelocity;
    Vec3 _randomPush;
    Vec3 _originPush;
};

} // namespace tw
