/*
 * Holds consecutive packets without storing their numbers: these follow from the next number and
 * the count, so both must change together.
 */
#include "game/server/protocol/PacketsQueue.h"

#include <stdexcept>

namespace tw {

PacketsQueue::PacketsQueue(size_t maxSize, int nextPacketId) : _maxSize(maxSize), _nextPacketId(nextPacketId) {
    if (maxSize < 1)
        throw std::invalid_argument("A resend buffer must hold at least one packet");
}

int PacketsQueue::lastPacketId() const {
    // With 10 due next and three packets held, the oldest is 7. An empty queue gives the next
    // number itself.
    return _nextPacketId - static_cast<int>(_packets.size());
}

void PacketsQueue::enqueue(std::string packet) {
    if (_packets.size() == _maxSize)
        _packets.pop_front();
    _packets.push_back(std::move(packet));
    ++_nextPacketId;
}

void PacketsQueue::cropPacketsUntil(int id) {
    while (!_packets.empty() && lastPacketId() < id)
        _packets.pop_front();
}

void PacketsQueue::reset(int nextPacketId) {
    _nextPacketId = nextPacketId;
    _packets.clear();
}

} // namespace tw
