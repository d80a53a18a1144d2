#include "game/server/TidewellServerTime.h"

#include "base/Clock.h"

namespace tw {

TidewellServerTime::TidewellServerTime(Ptr<IClock> clock) : _clock(std::move(clock)) {}

void TidewellServerTime::updateOffsets(TimeSpan serverUTC0TimeOffset, TimeSpan clientUTC0TimeOffset) {
    _serverTimeOffset = serverUTC0TimeOffset;
    _clientUTC0TimeOffset = clientUTC0TimeOffset;
}

void TidewellServerTime::updateKnownServerTime(int64_t serverTime) {
    const auto sample = static_cast<double>(serverTime - _clock->utcNow().unixSeconds());
    _clientServerDiff = _clientServerDiff == 0 ? sample : (sample + _clientServerDiff) / 2;
}

DateTime TidewellServerTime::convertServerToClientTime(int64_t serverTime) const {
    return DateTime::fromUnixSeconds(serverTime) + _clientUTC0TimeOffset;
}

DateTime TidewellServerTime::now() const {
    return _clock->utcNow().addSeconds(_clientServerDiff);
}

} // namespace tw
