/*
 * Reads colour keys from content, keeps them sorted by time and blends linearly between the two
 * around a given time.
 */
#include "engine/animation/Gradient.h"

#include "engine/animation/KeyTime.h"
#include "engine/assets/ContentNode.h"

namespace tw {

Gradient::Gradient(List<Key> keys) : _keys(std::move(keys)) {
    _keys.sortBy([](const Key& key) { return key.time; });
}

Gradient Gradient::read(const ContentNode& node) {
    List<Key> keys;
    for (const ContentNode& member : node.members()) {
        keys.push_back({readKeyTime(member, member.key()), member.asColor()});
    }
    return Gradient(std::move(keys));
}

Color Gradient::evaluate(float time) const {
    if (_keys.empty()) {
        return Color::white();
    }
    // The next key is strictly later than the time and the one before it is not, so the division
    // below never has a zero span, even when keys share a time.
    const int next = _keys.findIndex([time](const Key& key) { return key.time > time; });
    // Index 0 means the time lies before the first key, a negative one that no key is later; the
    // nearest end's colour holds.
    if (next <= 0) {
        return next == 0 ? _keys.front().color : _keys.back().color;
    }
    const Key& from = _keys[next - 1];
    const Key& to = _keys[next];
    return Color::lerp(from.color, to.color, (time - from.time) / (to.time - from.time));
}

} // namespace tw
