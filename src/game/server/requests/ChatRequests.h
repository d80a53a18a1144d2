// Requests of the chat. Pinning belongs to the clan, so it goes to the game server. A user id is 64-bit here as
// everywhere: cut to 32 bits, an id above 2^31 would name somebody else.
#pragma once

#include "game/server/requests/SMBase.h"

namespace tw {

struct SMSendMessage : SMChat {
    static constexpr char CommandName[] = "send_message";
    SMSendMessage(const std::string& roomId, const std::string& message);
};

struct SMGetHistory : SMChat {
    static constexpr char CommandName[] = "get_history";
    SMGetHistory(const std::string& roomId, int chunkId);
};

struct SMCreatePrivateRoom : SMChat {
    static constexpr char CommandName[] = "create_private_room";
    explicit SMCreatePrivateRoom(const std::string& targetId);
};

struct SMLeavePrivateRoom : SMChat {
    static constexpr char CommandName[] = "leave_private_room";
    explicit SMLeavePrivateRoom(const std::string& roomId);
};

struct SMReportMessage : SMChat {
    static constexpr char CommandName[] = "report_chat_message";
    SMReportMessage(const std::string& roomId, int chunk, int chunkIdent);
};

struct SMBanUser : SMChat {
    static constexpr char CommandName[] = "ban_user_on_chat";
    SMBanUser(const std::string& roomId, std::int64_t targetId, std::int64_t duration);
};

struct SMUnbanUser : SMChat {
    static constexpr char CommandName[] = "unban_user_on_chat";
    explicit SMUnbanUser(std::int64_t targetId);
};

struct SMUnbanUserWithRoomID : SMChat {
    static constexpr char CommandName[] = "unban_user_on_chat";
    SMUnbanUserWithRoomID(const std::string& roomId, std::int64_t targetId);
};

struct SMPinMessage : SMBase {
    static constexpr char CommandName[] = "clan_pin_message";
    SMPinMessage(int chunk, int chunkIdent);
};

struct SMUnpinMessage : SMBase {
    static constexpr char CommandName[] = "clan_unpin_message";
    SMUnpinMessage();
};

} // namespace tw
