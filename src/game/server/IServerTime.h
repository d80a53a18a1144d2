// The game server's clock, as estimated from the times in its packets. Every cooldown and countdown reads it.
#pragma once

#include "base/DateTime.h"
#include "base/Event.h"
#include "base/Object.h"

namespace tw {

class IServerTime : public virtual Object {
public:
    /// A sample showed that one of the clocks was set anew, and the estimate has taken it: whatever was planned on the
    /// device's steady clock from a server moment is now due at another time.
    Event<> onClockSet;

    /// Both offsets from UTC come with the web login.
    virtual void updateOffsets(TimeSpan serverUTC0TimeOffset, TimeSpan clientUTC0TimeOffset) = 0;
    /// A sample of the server's Unix time.
    virtual void updateKnownServerTime(int64_t serverTime) = 0;

    /// A server time stamp on the player's calendar.
    virtual DateTime convertServerToClientTime(int64_t serverTime) const = 0;
    /// In UTC.
    virtual DateTime now() const = 0;
    /// In Unix seconds.
    virtual int64_t nowTimestamp() const = 0;
    /// `now` on the player's calendar.
    virtual DateTime nowClientOnServer() const = 0;
    /// In seconds; 0 before the web login.
    virtual int64_t serverOffset() const = 0;
    virtual int64_t clientOffset() const = 0;
};

} // namespace tw
