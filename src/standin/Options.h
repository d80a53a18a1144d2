#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tw::standin {

/// The folders "content" and "generated" beside the folder of the running program.
std::vector<std::filesystem::path> defaultContentRoots();

/// How a stand-in starts. The defaults suit a test: free ports, nothing kept.
struct Options {
    /// Holds the certificate and the players. When empty, players live in memory and the certificate is temporary.
    std::filesystem::path dataDir;
    /// Folders laid out like content/; a file in a later one replaces the same file in an earlier one.
    std::vector<std::filesystem::path> contentRoots = defaultContentRoots();
    /// What a new account starts with: a folder of content/standin/profiles.
    std::string profile = "newcomer";
    /// The HTTPS port, 0 for any free one. The packet servers always take free ports, which the lobby announces.
    int port = 0;
    /// Shared with the client, which signs its registration with it.
    std::string clientKey = "harbor-1719";
    /// Whether the router tells a new installation to show the consent window.
    bool askConsent = false;
    /// Starts with the clock stopped at this Unix time; without it the clock follows the system's.
    std::optional<std::int64_t> time;
    bool recordTraffic = true;
    /// How long the web server waits for a client's bytes, those of its handshake among them, and keeps a connection
    /// that it left idle. A client on a simulated processor runs a hundred times slower, and needs minutes.
    int patienceSeconds = 5;
    /// Plans a restart of the game server this many seconds after the stand-in starts, announced to every player who
    /// starts a game before then.
    std::optional<std::int64_t> restartIn;
};

} // namespace tw::standin
