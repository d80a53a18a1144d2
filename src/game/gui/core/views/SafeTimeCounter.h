#pragma once

#include "base/Object.h"

#include <optional>

namespace tw {

/// Guards against the tap that was meant for what stood there before. It runs on unscaled time, and once safe it stays
/// so.
class SafeTimeCounter : public virtual Object {
public:
    static constexpr int SAFE_TIME = 500;

    explicit SafeTimeCounter(int safeTimeMs = SAFE_TIME) : _safeTime(safeTimeMs) {}

    void start();
    bool isSafe();
    /// None before the start.
    std::optional<int> millisecondsTillSafe() const;

private:
    static float now();

    int _safeTime;
    std::optional<float> _start;
    bool _isSafe = false;
};

} // namespace tw
