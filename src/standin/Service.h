#pragma once

#include <array>

namespace tw::standin {

/// The three servers that speak the packet protocol, and the HTTPS side.
enum class Service { Game, Chat, UserInfo, Web };

inline constexpr std::array kPacketServices{Service::Game, Service::Chat, Service::UserInfo};

/// The name under which the lobby lists the server.
constexpr const char* nameOf(Service service) {
    constexpr std::array kNames{"Game", "Chat", "UserInfo", "Web"};
    return kNames[static_cast<int>(service)];
}

enum class Direction { FromClient, ToClient };

} // namespace tw::standin
