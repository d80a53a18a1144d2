#pragma once

#include <string>

namespace tw {

/// The three back-end servers. The game server is the main one.
enum class ServerType { Game, Chat, UserInfo };

/// The name by which the lobby and the log know a server.
inline std::string serverTypeName(ServerType type) {
    if (type == ServerType::Game)
        return "Game";
    return type == ServerType::Chat ? "Chat" : "UserInfo";
}

} // namespace tw
