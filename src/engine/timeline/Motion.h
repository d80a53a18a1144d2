#pragma once

#include "engine/animation/ClipTrack.h"
#include "engine/timeline/TimelineItem.h"

namespace tw {

/// A point that moves: `[x, y, z]` stays put, and `{0: [x, y, z], 0.5 outQuad: [x, y, z]}` has keys as a clip does.
struct MotionPath {
    static MotionPath read(const ContentNode& node);

    ClipTrack track;
};

/// Moves its object along a path and turns it towards another, both in the parent's space: an actor or a camera.
class Motion : public TimelineAction {
    TW_CLASS(Motion, TimelineAction);

    void Trigger() override;
    void UpdateTime(float time, float deltaTime) override;

    MotionPath at;
    MotionPath facing;

private:
    Vec3 pointOf(const MotionPath& path, float time) const;

    bool _mirrored = false;
};

} // namespace tw
