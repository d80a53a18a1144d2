// What data files and bundles have in common on their way from the file server.
#pragma once

#include "game/server/http/HttpTransfer.h"

namespace tw {

inline constexpr int kHttpOk = 200;

/// A large file may take any time, but one that stalls fails, so that the player is offered another try; and one that
/// runs past the size that the file server's list gives it fails as well, however steadily it comes.
inline HttpTransfer::Request fileRequest(std::string url, std::int64_t listedSize) {
    constexpr int kStallTimeoutSeconds = 30;
    return {.url = std::move(url), .stallTimeoutSeconds = kStallTimeoutSeconds, .mostBytes = listedSize};
}

} // namespace tw
