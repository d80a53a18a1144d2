// The resend buffer: the newest numbered packets, kept until the server has confirmed them or they are pushed out.
#pragma once

#include <deque>
#include <string>

namespace tw {

class PacketsQueue {
public:
    PacketsQueue(size_t maxSize, int nextPacketId);

    /// The number that the next packet gets.
    int nextPacketId() const { return _nextPacketId; }
    /// The number of the oldest packet held.
    int lastPacketId() const;
    bool havePacketsFrom(int id) const { return id >= lastPacketId(); }
    /// Oldest first.
    const std::deque<std::string>& packets() const { return _packets; }

    void enqueue(std::string packet);
    /// Drops the packets older than `id`.
    void cropPacketsUntil(int id);
    void reset(int nextPacketId);

private:
    size_t _maxSize;
    int _nextPacketId;
    std::deque<std::string> _packets;
};

} // namespace tw
