#pragma once

#include "base/List.h"
#include "engine/math/Scalar.h"

namespace tw {

/// The value at `t` (0 to 1) of evenly spaced stops, or `missing` when there are none.
template <class T>
T sampleRamp(const List<T>& stops, float t, T missing) {
    if (stops.empty()) {
        return missing;
    }
    const float position = t > 0 ? math::clamp01(t) * static_cast<float>(stops.count() - 1) : 0;
    const int index = static_cast<int>(position);
    const T& from = stops[index];
    return from + (stops[std::min(index + 1, stops.count() - 1)] - from) * (position - static_cast<float>(index));
}

} // namespace tw
