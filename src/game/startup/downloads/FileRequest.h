// What data files and bundles have in common on their way from the file server.
#pragma once

#include "game/server/http/HttpTransfer.h"

namespace tw {

inline constexpr int kHttpOk = 200;

/// A large file may take any time, but one that stalls fails, so that the player is offered another try.
inline HttpTransfer::Request fileRequest(std::string url) {
    constexpr int kStallTimeoutSeconds = 30;
    return {.url = std::move(url), .stallTimeoutSeconds = kStallTimeoutSeconds};
}

} // namespace tw
