/*
 * Reads and evaluates curves made of cubic pieces between keys, each shaped by the value and slope
 * at its two ends. Construction sorts the keys by time, which the search in `evaluate` depends on.
 * Reading fills in straight slopes where the content gives none.
 */
#include "engine/animation/AnimationCurve.h"

#include "engine/animation/KeyTime.h"
#include "engine/assets/ContentNode.h"

namespace tw {
namespace {

float slope(const Keyframe& from, const Keyframe& to) {
    return from.time == to.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

Keyframe readKey(const ContentNode& node) {
    const float time = readKeyTime(node, node.key());
    if (!node.isList()) {
        return {time, node.asFloat()};
    }
    const std::vector<ContentNode>& parts = node.items();
    if (parts.size() != 2 && parts.size() != 3) {
        node.fail("expected a value, [value, tangent] or [value, in, out]");
    }
    // With two parts, `back()` is the same tangent again: [5, 1] enters and leaves with slope 1,
    // while [5, 1, 2] enters with 1 and leaves with 2.
    return {time, parts[0].asFloat(), parts[1].asFloat(), parts.back().asFloat()};
}

} // namespace

AnimationCurve::AnimationCurve(List<Keyframe> keys) : _keys(std::move(keys)) {
    _keys.sortBy([](const Keyframe& key) { return key.time; });
}

AnimationCurve AnimationCurve::linear(float startTime, float startValue, float endTime, float endValue) {
    const float tangent = slope({startTime, startValue}, {endTime, endValue});
    return AnimationCurve({{startTime, startValue, tangent, tangent}, {endTime, endValue, tangent, tangent}});
}

AnimationCurve AnimationCurve::read(const ContentNode& node) {
    const std::vector<ContentNode>& members = node.members();
    List<Keyframe> keys;
    for (const ContentNode& member : members) {
        keys.push_back(readKey(member));
    }
    for (int i = 1; i < keys.count(); ++i) {
        if (keys[i].time < keys[i - 1].time) {
            members[i].fail("keys must be in the order of time");
        }
        const float straight = slope(keys[i - 1], keys[i]);
        // Each side is settled on its own, so a key written as a list keeps its tangents even when
        // its neighbour is a plain value.
        if (!members[i - 1].isList()) {
            keys[i - 1].outTangent = straight;
        }
        if (!members[i].isList()) {
            keys[i].inTangent = straight;
        }
    }
    return AnimationCurve(std::move(keys));
}

float AnimationCurve::duration() const {
    return _keys.empty() ? 0 : _keys.back().time;
}

float AnimationCurve::evaluate(float time) const {
    if (_keys.empty()) {
        return 0;
    }
    const int next = _keys.findIndex([time](const Keyframe& key) { return key.time > time; });
    // An index of 0 means that the time is before the first key, a negative one that no key comes
    // after it.
    if (next <= 0) {
        return next == 0 ? _keys.front().value : _keys.back().value;
    }
    const Keyframe& from = _keys[next - 1];
    const Keyframe& to = _keys[next];
    // Never 0, even when keys share a time, because `to` lies after `time` and `from` does not.
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // From 0 to 10 over 2 seconds, at 0.5, `t` is 0.25. Flat tangents give 1.5625; tangents of 5
    // add a bend of 0.9375, which makes 2.5, the straight line.
    const float bend = t * (1 - t) * span * (from.outTangent * (1 - t) - to.inTangent * t);
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) + bend;
}

} // namespace tw
