// Estimates the server's clock as the device's plus a difference, which each sample moves half-way towards itself.
#pragma once

#include "base/Ptr.h"
#include "game/server/IServerTime.h"

namespace tw {

class IClock;

class TidewellServerTime : public IServerTime {
public:
    explicit TidewellServerTime(Ptr<IClock> clock);

    void updateOffsets(TimeSpan serverUTC0TimeOffset, TimeSpan clientUTC0TimeOffset) override;
    void updateKnownServerTime(int64_t serverTime) override;

    DateTime convertServerToClientTime(int64_t serverTime) const override;
    DateTime now() const override;
    int64_t nowTimestamp() const override { return now().unixSeconds(); }
    DateTime nowClientOnServer() const override { return now() + _clientUTC0TimeOffset; }
    int64_t serverOffset() const override { return _serverTimeOffset.wholeSeconds(); }
    int64_t clientOffset() const override { return _clientUTC0TimeOffset.wholeSeconds(); }

private:
    Ptr<IClock> _clock;
    TimeSpan _serverTimeOffset;
    /// Zero until the web login tells it: an unknown offset moves nothing, as no offset would.
    TimeSpan _clientUTC0TimeOffset;
    /// In seconds. While it is exactly 0, the next sample is taken whole.
    double _clientServerDiff = 0;
};

} // namespace tw
