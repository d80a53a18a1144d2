#include "game/server/TidewellServerTime.h"

#include "base/Clock.h"

#include <cmath>

namespace tw {
namespace {

/// Seconds by which two samples of unchanged clocks may differ.
constexpr double kMostJitterSeconds = 60;

} // namespace

TidewellServerTime::TidewellServerTime(Ptr<IClock> clock) : _clock(std::move(clock)) {}

void TidewellServerTime::updateOffsets(TimeSpan serverUTC0TimeOffset, TimeSpan clientUTC0TimeOffset) {
    _serverTimeOffset = serverUTC0TimeOffset;
    _clientUTC0TimeOffset = clientUTC0TimeOffset;
}

void TidewellServerTime::updateKnownServerTime(int64_t serverTime) {
    const auto sample = static_cast<double>(serverTime - _clock->utcNow().unixSeconds());
    // Halving smooths the whole seconds of the stamp and the time a packet spends on its way, which are all that
    // moves the samples of one pair of clocks. A sample further off than that means that one of the clocks was set
    // anew, and halving would leave every countdown hours wrong for a dozen packets: it is taken whole.
    const bool clockWasSet = std::abs(sample - _clientServerDiff) > kMostJitterSeconds;
    _clientServerDiff = _clientServerDiff == 0 || clockWasSet ? sample : (sample + _clientServerDiff) / 2;
    if (clockWasSet) {
        onClockSet();
    }
}

DateTime TidewellServerTime::convertServerToClientTime(int64_t serverTime) const {
    return DateTime::fromUnixSeconds(serverTime) + _clientUTC0TimeOffset;
}

DateTime TidewellServerTime::now() const {
    return _clock->utcNow().addSeconds(_clientServerDiff);
}

} // namespace tw
