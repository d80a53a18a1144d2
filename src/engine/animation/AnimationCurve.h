#pragma once

#include "base/List.h"

namespace tw {

class ContentNode;

/// Tangents are slopes, in value per unit of time.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const Keyframe&) const = default;
};

/// A smooth function of time through keys; before the first and after the last it holds their values.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(List<Keyframe> keys);

    static AnimationCurve linear(float startTime, float startValue, float endTime, float endValue);
    /// `{time: value, ...}` runs straight from key to key; a value of `[value, tangent]` or `[value, in, out]` bends
    /// it.
    static AnimationCurve read(const ContentNode& node);

    /// In the order of time.
    const List<Keyframe>& keys() const { return _keys; }
    /// The time of the last key. Both are 0 for a curve without keys.
    float duration() const;
    float evaluate(float time) const;

    bool operator==(const AnimationCurve&) const = default;

private:
    List<Keyframe> _keys;
};

} // namespace tw
