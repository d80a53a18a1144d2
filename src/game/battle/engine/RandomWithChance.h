#pragma once

#include "base/Object.h"
#include "base/Random.h"

namespace tw {

/// Where battles and cutscenes get their seeds: from the clock in play, whatever a test likes.
class IRandomSeeds : public virtual Object {
public:
    virtual int nextSeed() = 0;
};

/// The random source of battles and cutscenes. A chance test draws exactly one number from 0 to 100 inclusive, unless
/// its chance is zero; so a chance of 50 succeeds 51 times in 101.
class RandomWithChance : public virtual Object, public Random {
public:
    /// Seeded afresh, from the system rather than the clock, so that two sources made at one moment differ.
    RandomWithChance() : Random(Random::entropySeed()) {}
    explicit RandomWithChance(int seed) : Random(static_cast<std::uint64_t>(seed)) {}

    /// From 0 to 100 inclusive.
    int getRandom() { return next(101); }

    /// A test may give a battle fixed outcomes.
    virtual bool isChanceSuccess(int percent) { return percent != 0 && getRandom() <= percent; }
    virtual bool isChanceSuccess(float fraction) {
        return fraction != 0 && static_cast<float>(getRandom()) <= fraction * 100;
    }
};

} // namespace tw
