#pragma once

#include "base/Json.h"

#include <cstdint>

namespace tw {

/// The error of a request whose connection ended before the answer came.
inline constexpr char ServerErrorDisconnected[] = "disconnected";
/// How long a window's list waits for an answer that a server may have lost, before its request is given up and the
/// window stops waiting: longer than any slow answer, shorter than a player's patience.
inline constexpr int64_t ListGiveUpMilliseconds = 20000;
/// The error of an answer with an event that lacks its name or its diff.
inline constexpr char ServerMessageParseError[] = "Bad answer from server!";

/// What a request's receiver gets. By then every model has seen the events, and the player document holds their diffs.
struct ServerAnswer {
    bool error = false;
    /// "disconnected", or the server's error type (a fatal one with its "@"); empty when there is none.
    std::string errorType;
    /// The array of events; null after an error.
    Json eventList;
    /// This client's own line ended, or it gave up waiting, before the answer came: the server said nothing. A server
    /// may refuse with any type, "disconnected" too, and that is a refusal like the others.
    bool lineLost = false;
};

} // namespace tw
