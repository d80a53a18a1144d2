// The growing pause between the attempts of something that keeps failing, such as a connection to a server that has
// gone: from a fraction of a second it doubles up to a few seconds, and a success starts it over.
#pragma once

#include <algorithm>
#include <cstdint>

namespace tw {

class Backoff {
public:
    static constexpr int64_t First = 250;
    static constexpr int64_t Most = 4000;

    /// In milliseconds: the pause before the next attempt, each longer than the last.
    int64_t next() {
        const int64_t pause = _pause;
        _pause = std::min(_pause * 2, Most);
        return pause;
    }
    void reset() { _pause = First; }

private:
    int64_t _pause = First;
};

} // namespace tw
