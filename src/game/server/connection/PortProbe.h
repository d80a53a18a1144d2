// Tells whether a front server's port takes connections before its packet connection is opened there. The probe runs
// on the main thread, so it gives up after a bound: a host that drops connection attempts without a word would
// otherwise hold the whole game until the system gives up, minutes later.
#pragma once

#include <chrono>
#include <string>

namespace tw {

/// Long enough for a handshake across the world and for one resend of a lost first packet (sent again after a
/// second), short enough that a silent host costs a stutter rather than a frozen game.
inline constexpr std::chrono::milliseconds kPortProbeLimit{2000};

/// Opens a connection and closes it again without sending anything; false when none came up within `limit`.
bool checkPort(const std::string& host, int port, std::chrono::milliseconds limit = kPortProbeLimit);

} // namespace tw
