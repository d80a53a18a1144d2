#pragma once

#include "base/Event.h"
#include "engine/animation/AnimationClip.h"
#include "engine/timeline/Question.h"
#include "engine/timeline/TimelineItem.h"

namespace tw {

class Pose;

/// Poses whatever stands below its object by a clip, exactly as the timeline says. Of two that run together, the
/// later one shows.
class PlayAnimationEvent : public TimelineAction {
    TW_CLASS(PlayAnimationEvent, TimelineAction);

    /// (actor name, turnOffOnDeath), asked once in each play; a no leaves the actor to other items.
    static inline Question<bool, const std::string&, bool> onCheckEnabled;

    /// Reads the `act` key of a template node into items on its object; see docs/cutscenes.md.
    static void readActs(SceneObject& actor, const ContentNode& node);

    PlayAnimationEvent();
    ~PlayAnimationEvent() override;

    void Trigger() override;
    void UpdateTime(float time, float deltaTime) override;

    /// The clip; or, without one, its name in the actor's own `ClipSet`.
    Ptr<AnimationClip> clip;
    std::string action;
    /// With `Once` the item lasts as long as its clip.
    WrapMode wrapMode = WrapMode::Once;
    float startTime = 0;
    float speed = 1;
    /// Follows the real clock, so that a loop runs on through cuts and slow motion.
    bool live = false;
    std::string actorName;
    bool turnOffOnDeath = false;

    Event<> onStartPlay;

private:
    Ptr<AnimationClip> _playing;
    bool _isEnabled = false;
    std::unique_ptr<Pose> _pose;
};

} // namespace tw
