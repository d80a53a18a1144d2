/*
 * Runs timed items against one clock. The first use after a stop gathers them as cues sorted by
 * start; an update then moves the clock and passes the cues in turn to `drive`, which calls the
 * item according to its phase. Since an item may stop the cutscene from within such a call, loops
 * walk snapshots or compare `_stops` before going on.
 */
#include "engine/timeline/Cutscene.h"

#include "base/Fields.h"
#include "engine/scene/Console.h"
#include "engine/scene/Time.h"
#include "engine/timeline/TimelineItem.h"

namespace tw {

TW_FIELDS(Cutscene, duration, isLooping, mirrored);
TW_FIELDS(TimelineItem, fireTime);
TW_FIELDS(TimelineGroup, fireTime);
TW_FIELDS(TimelineAction, duration);

Ref<Cutscene> TimelineItem::cutscene() const {
    return getComponentInParent<Cutscene>(true);
}

void Cutscene::play() {
    playbackSpeed = 1;
    if (std::exchange(_state, State::Playing) != State::Inactive) {
        return;
    }
    collectCues();
    for (const Cue& cue : _cues.snapshot()) {
        if (cue.item) {
            cue.item->Initialize();
        }
    }
}

void Cutscene::pause() {
    if (std::exchange(_state, State::Paused) == State::Playing) {
        for (const Cue& cue : _cues.snapshot()) {
            if (cue.item && cue.phase != Phase::Waiting) {
                cue.item->Pause();
            }
        }
    }
    onPaused();
}

void Cutscene::stop() {
    const bool restarts = std::exchange(_state, State::Inactive) == State::Playing && isLooping;
    ++_stops;
    _runningTime = 0;
    // Taking the list out first leaves the cutscene without cues while `Stop` runs, and makes the
    // next use collect them afresh.
    for (const Cue& cue : std::exchange(_cues, {})) {
        if (cue.item && cue.phase != Phase::Waiting) {
            cue.item->Stop();
        }
    }
    playbackSpeed = 1;
    if (restarts) {
        play();
    } else {
        onFinished();
    }
}

void Cutscene::update(float deltaTime, bool withRunningTime) {
    const float before = _runningTime;
    // The clamp shortens the last step: from 29.9 with a duration of 30, a step of 0.5 passes the
    // items only 0.1.
    _runningTime = math::clamp(withRunningTime ? deltaTime : before + playbackSpeed * deltaTime, 0, duration);
    collectCues();
    const int stops = _stops;
    for (int index = 0; stops == _stops && index < _cues.count(); ++index) {
        // One faulty item must not keep the cutscene from ending.
        try {
            drive(index, _runningTime - before);
        } catch (const std::exception&) {
            Console::exception(object()->name());
        }
    }
    if (stops == _stops && _runningTime >= duration) {
        stop();
    }
}

void Cutscene::frameUpdate() {
    if (_state != State::Playing) {
        return;
    }
    const int stops = _stops;
    update(Time::deltaTime(), false);
    // A loop's restart counts as a stop too, so the hook is skipped on that frame.
    if (stops == _stops) {
        whenAdvanced();
    }
}

void Cutscene::collectCues() {
    if (!_cues.empty()) {
        return;
    }
    for (const Ref<TimelineItem>& item : getComponentsInChildren<TimelineItem>(true)) {
        float start = item->fireTime;
        // Group times add up: an item at 1.5 in a group at 4 starts at 5.5.
        for (const Ref<TimelineGroup>& group : item->object()->getComponentsInParent<TimelineGroup>(true)) {
            start += group->fireTime;
        }
        _cues.push_back({item, item.as<TimelineAction>(), start});
    }
    _cues.sortBy([](const Cue& cue) { return cue.start; });
}

void Cutscene::drive(int index, float deltaTime) {
    // A copy, since any call below may stop the cutscene and so empty the list.
    const auto [item, action, start, phase] = _cues[index];
    if (!item) {
        return;
    }
    const int stops = _stops;
    const float time = _runningTime - start;
    if (time < 0) {
        // Waiting again lets the item trigger anew once time passes its start.
        _cues[index].phase = Phase::Waiting;
        if (phase != Phase::Waiting) {
            item->Reverse();
        }
        return;
    }
    // An item on an inactive object stays waiting, so it can still trigger late.
    if (phase == Phase::Done || (phase == Phase::Waiting && !item->object()->activeInHierarchy())) {
        return;
    }
    // A jump to 10 over an action that starts at 2 and lasts 3 gives a time of 8: it triggers,
    // updates at 3 and ends in this one call.
    const bool ends = !action || time >= action->duration;
    // Stored before the calls below, after which the index may no longer exist.
    _cues[index].phase = ends ? Phase::Done : Phase::Running;
    if (phase == Phase::Waiting) {
        item->Trigger();
    }
    if (action && stops == _stops) {
        action->UpdateTime(std::min(time, action->duration), deltaTime);
    }
    if (action && stops == _stops && ends) {
        action->End();
    }
}

} // namespace tw
