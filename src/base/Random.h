#pragma once

#include <cstdint>
#include <utility>

namespace tw {

/// A small seedable source of random numbers (SplitMix64). A seed gives the same sequence on every platform, which
/// the standard distributions do not promise. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// A seed that differs from run to run.
    static std::uint64_t entropySeed();

    std::uint64_t nextBits();
    /// In [0, maximum) and [minimum, maximum). An empty range gives its lower end; a reversed one throws.
    int next(int maximum) { return next(0, maximum); }
    int next(int minimum, int maximum);
    /// In [0, 1).
    double nextDouble();
    float nextFloat();
    /// Between the two, in either order.
    float range(float from, float to) { return from + (to - from) * nextFloat(); }

    template <class Sequence>
    void shuffle(Sequence& items) {
        for (int count = static_cast<int>(items.size()); count > 1; --count) {
            std::swap(items[count - 1], items[next(count)]);
        }
    }

private:
    std::uint64_t _state;
};

} // namespace tw
