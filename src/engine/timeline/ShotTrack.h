#pragma once

#include "base/Event.h"
#include "engine/timeline/TimelineItem.h"

namespace tw {

class Camera;

/// The stretch of a cutscene that one camera films.
class CinemaShot : public TimelineAction {
    TW_CLASS(CinemaShot, TimelineAction);

    void Initialize() override;
    void Trigger() override;
    void End() override;
    void Stop() override;

    Ref<Camera> shotCamera;
    Event<CinemaShot&> onTrigger;
    /// At the end, and again at the stop.
    Event<CinemaShot&> onEnd;

private:
    bool _wasCameraActive = true;
};

/// Holds a cutscene's shots.
class ShotTrack : public Component {
    TW_CLASS(ShotTrack, Component);

    /// The shot that covers the cutscene's running time, if any.
    Ref<CinemaShot> currentShot() const;
};

} // namespace tw
