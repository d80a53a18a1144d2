/*
 * Gathers bytes across calls until a zero byte or the size bound ends the frame, and remembers
 * when the rest of an oversized one must still be skipped.
 */
#include "game/core/net/FrameSplitter.h"

#include <utility>

namespace tw {

std::vector<std::string> FrameSplitter::feed(std::string_view bytes) {
    std::vector<std::string> frames;
    while (!bytes.empty()) {
        const size_t end = bytes.find('\0');
        const bool complete = end != std::string_view::npos;
        // With a bound of 4, "abcdefg" is kept as "abcde". `_partial` never exceeds the bound
        // here, so the subtraction cannot wrap.
        if (!_skipping)
            _partial += bytes.substr(0, end).substr(0, _maxFrameSize + 1 - _partial.size());
        const bool oversized = _partial.size() > _maxFrameSize;
        if ((complete || oversized) && !_partial.empty())
            frames.push_back(std::exchange(_partial, {}));
        _skipping = !complete && (_skipping || oversized);
        bytes.remove_prefix(complete ? end + 1 : bytes.size());
    }
    return frames;
}

std::optional<std::string> FrameSplitter::finish() {
    std::string rest = std::exchange(_partial, {});
    _skipping = false;
    if (rest.empty())
        return std::nullopt;
    return rest;
}

} // namespace tw
