#pragma once

#include "engine/math/Scalar.h"
#include "engine/scene/Component.h"

namespace tw {

class Cutscene;

/// Something that happens at one moment of the cutscene above it. It is passed over while its object is switched off.
class TimelineItem : public Component {
    TW_CLASS(TimelineItem, Component);

    Ref<Cutscene> cutscene() const;

    /// The cutscene begins to play.
    virtual void Initialize() {}
    /// The cutscene has reached `fireTime`.
    virtual void Trigger() {}
    // These three come only after `Trigger`.
    virtual void Pause() {}
    virtual void Stop() {}
    /// The cutscene was set back to before `fireTime`.
    virtual void Reverse() {}

    float fireTime = 0;
};

/// Puts off all the items below it, so that one template of them can be used at any moment.
class TimelineGroup : public Component {
    TW_CLASS(TimelineGroup, Component);

    float fireTime = 0;
};

/// An item that lasts: unless told otherwise, as long as its cutscene.
class TimelineAction : public TimelineItem {
    TW_CLASS(TimelineAction, TimelineItem);

    /// `time` runs from 0 to `duration`. The first call follows `Trigger` at once, and the last precedes `End`.
    virtual void UpdateTime(float /*time*/, float /*deltaTime*/) {}
    virtual void End() {}

    float duration = math::kInfinity;

protected:
    /// From 0 to 1.
    float progressAt(float time) const { return duration > 0 ? math::clamp01(time / duration) : 1; }
};

} // namespace tw
