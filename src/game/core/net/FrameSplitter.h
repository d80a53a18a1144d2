// Cuts a byte stream into frames, each ended by a zero byte. Empty frames yield nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

/// Far above the largest player document; it only keeps a peer from filling the memory.
inline constexpr size_t kMaxFrameSize = size_t{16} << 20;

class FrameSplitter {
public:
    explicit FrameSplitter(size_t maxFrameSize = kMaxFrameSize) : _maxFrameSize(maxFrameSize) {}

    /// The frames that these bytes complete. A frame that outgrows the bound is handed over at once, cut to one byte
    /// more than the bound so that the receiver can tell, and the rest of it is skipped.
    std::vector<std::string> feed(std::string_view bytes);
    /// The bytes of an unfinished frame when the stream ends. They are no frame: a cut "ACK <key>" or "RSY 12" would
    /// read as a whole one with another meaning. Handed back only so that the caller can tell of them.
    std::optional<std::string> finish();

private:
    size_t _maxFrameSize;
    std::string _partial;
    bool _skipping = false;
};

} // namespace tw
