#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace tw {

class TimelineAction;
class TimelineItem;

/// A timeline: it drives the `TimelineItem`s below it in the order of their times, on game time.
class Cutscene : public Component {
    TW_CLASS(Cutscene, Component);

    /// There is no editor to preview or scrub a cutscene, so neither has a state, nor does an update hold back the end
    /// for one.
    enum class State { Inactive, Playing, Paused };

    State state() const { return _state; }
    float runningTime() const { return _runningTime; }

    /// Starts, or goes on after a pause, at speed 1.
    void play();
    void pause();
    /// Rewinds and raises `onFinished`; but a looping cutscene that is playing starts again instead.
    void stop();
    /// Advances by `deltaTime`, or with `withRunningTime` jumps to that time. Reaching the end stops the cutscene.
    void update(float deltaTime, bool withRunningTime);

    float duration = 30;
    float playbackSpeed = 1;
    // Nothing asks a cutscene whether it may be skipped or optimised: a skip is the sequence's, and the timeline
    // always runs whole. So neither switch is kept.
    bool isLooping = false;
    /// Swaps left and right in every `Motion`.
    bool mirrored = false;

    /// Every handler is bound to the one cutscene it listens to, so the events carry no sender, and no arguments, which
    /// would carry nothing.
    Event<> onFinished;
    Event<> onPaused;

protected:
    /// After each frame's step, unless that ended the cutscene.
    virtual void whenAdvanced() {}

private:
    enum class Phase { Waiting, Running, Done };

    struct Cue {
        Ref<TimelineItem> item;
        Ref<TimelineAction> action;
        float start = 0;
        Phase phase = Phase::Waiting;
    };

    void frameUpdate() override;
    void collectCues();
    void drive(int index, float deltaTime);

    State _state = State::Inactive;
    float _runningTime = 0;
    /// Empty between a stop and the next use.
    List<Cue> _cues;
    /// Tells an update that one of its own items has stopped the cutscene.
    int _stops = 0;
};

} // namespace tw
