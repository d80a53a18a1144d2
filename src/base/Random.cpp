#include "base/Random.h"

#include "base/Error.h"
#include "base/Format.h"

#include <random>

namespace tw {

std::uint64_t Random::entropySeed() {
    std::random_device device;
    return std::uint64_t(device()) << 32 | device();
}

std::uint64_t Random::nextBits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int Random::next(int minimum, int maximum) {
    if (minimum > maximum) {
        throw Error(format("The random range from {0} to {1} is reversed", minimum, maximum));
    }
    // A range has at most 32 bits, so the bias of the remainder is below one in four billion.
    const auto size = static_cast<std::uint64_t>(std::int64_t(maximum) - minimum);
    return size == 0 ? minimum : static_cast<int>(minimum + static_cast<std::int64_t>(nextBits() % size));
}

double Random::nextDouble() {
    return static_cast<double>(nextBits() >> 11) * 0x1p-53;
}

float Random::nextFloat() {
    return static_cast<float>(nextBits() >> 40) * 0x1p-24f;
}

} // namespace tw
