#pragma once

#include "base/List.h"
#include "engine/math/Color.h"

namespace tw {

class ContentNode;

/// A colour that changes with time, usually from 0 to 1. Without keys it is white.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color;
    };

    Gradient() = default;
    explicit Gradient(List<Key> keys);

    /// `{time: colour, ...}`.
    static Gradient read(const ContentNode& node);

    const List<Key>& keys() const { return _keys; }
    Color evaluate(float time) const;

private:
    List<Key> _keys;
};

} // namespace tw
