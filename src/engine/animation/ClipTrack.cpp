/*
 * Turns a track and a time into a value. The keys on either side of the time are found by binary
 * search, so they must be sorted by time, and there must be at least one.
 */
#include "engine/animation/ClipTrack.h"

#include "engine/math/Quat.h"

namespace tw {

Vec4 ClipTrack::blend(Vec4 from, Vec4 to, float amount, bool asOrientation) {
    if (amount == 1) {
        return to;
    }
    if (!asOrientation) {
        return Vec4::lerpUnclamped(from, to, amount);
    }
    const Quat turned = Quat::slerp({from.x, from.y, from.z, from.w}, {to.x, to.y, to.z, to.w}, amount);
    return {turned.x, turned.y, turned.z, turned.w};
}

AnimatedValue ClipTrack::evaluate(float time) const {
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float wanted, const Key& key) { return wanted < key.time; });
    // Before the first key the search yields -1, which is raised to 0, so the first key holds.
    const std::ptrdiff_t index = std::max<std::ptrdiff_t>(next - keys.begin() - 1, 0);
    const Key& from = keys[index];
    AnimatedValue value{from.numbers, written.empty() ? nullptr : &written[index]};
    // With keys at 1 and 3, time 1.5 gives a fraction of 0.25, eased by the later key.
    if (next != keys.begin() && next != keys.end() && !next->stepped) {
        const float amount = EaseCurve::getValue(next->ease, 0, 1, (time - from.time) / (next->time - from.time));
        value.numbers = blend(from.numbers, next->numbers, amount, property == kOrientation);
    }
    return value;
}

} // namespace tw
