/*
 * Turns playing time into the time at which keys are read, finds the events passed between two
 * moments, and tests a clip against a tree of objects. The wrap mode comes from the caller, not
 * from the clip's own field. Event times run with playing time, so reversing a clip changes
 * `keyTime` but not `eventsBetween`.
 */
#include "engine/animation/AnimationClip.h"

#include "base/Fields.h"
#include "engine/animation/ClipEvent.h"
#include "engine/animation/ClipTrack.h"
#include "engine/animation/PropertyBinding.h"
#include "engine/scene/SceneObject.h"

namespace tw {
namespace {

/// A tiny clip in a long frame must not flood its receivers.
constexpr float kMostLapsAtOnce = 8;

void checkTrack(const ClipTrack& track, SceneObject& root) {
    const Ref<SceneObject> object = root.find(track.path);
    if (!object) {
        throw Error("'" + root.path() + "' has nothing at the path '" + track.path + "'");
    }
    PropertyBinding::create(*object, track.property)->check(track);
}

} // namespace

TW_ENUM_VALUES(WrapMode, Default, Once, Loop, PingPong, ClampForever);

// A length of 0 skips the wrapping, and the clamp then gives 0. In a reversed loop of length 2, a
// time of 2.5 wraps to 0.5 and reads the keys at 1.5.
float AnimationClip::keyTime(float time, WrapMode wrap) const {
    if (_length > 0 && wrap == WrapMode::Loop) {
        time = math::repeat(time, _length);
    } else if (_length > 0 && wrap == WrapMode::PingPong) {
        time = math::pingPong(time, _length);
    }
    time = math::clamp(time, 0, _length);
    return _reversed ? _length - time : time;
}

AnimationClip::Events AnimationClip::eventsBetween(float from, float to, WrapMode wrap) const {
    Events passed;
    if (_events.empty() || to <= from) {
        return passed;
    }
    // Going there and back counts as one lap, whose events come on the way there.
    const float period = wrap == WrapMode::Loop ? _length : wrap == WrapMode::PingPong ? 2 * _length : 0;
    const float lastLap = period > 0 ? std::floor(to / period) : 0;
    // With a period of 0.25 and a step from 0 to 10, `lastLap` is 40 and `firstLap` is 32, so
    // older laps are dropped. Without a period both are 0 and the events are gone through once.
    const float firstLap = period > 0 ? std::max({std::floor(from / period) - 1, lastLap - kMostLapsAtOnce, 0.0f}) : 0;
    for (int lap = 0; static_cast<float>(lap) <= lastLap - firstLap; ++lap) {
        for (const auto& event : _events) {
            const float time = (firstLap + static_cast<float>(lap)) * period + event->time;
            if (time > from && time <= to) {
                passed.push_back(event);
            }
        }
    }
    return passed;
}

void AnimationClip::check(SceneObject& root) const {
    for (const auto& track : _tracks) {
        if (!track->optional) {
            // `written` has an entry for each key read from content. Tracks from a model leave it
            // empty, but they are optional and never get here.
            track->written.front().blame([&] { checkTrack(*track, root); });
        }
    }
    for (const auto& event : _events) {
        event->check(root);
    }
}

} // namespace tw
