#pragma once

// A chat message as the server sends it and as the chat shows it.

#include "base/DateTime.h"
#include "base/Record.h"
#include "game/data/clan/ClanEnums.h"

namespace tw {

class Sprite;

enum class RoomType { none = -1, global = 0, region = 10, clan = 20, noob = 30, division = 100, private_ = 400 };
TW_ENUM(RoomType);

enum class MessageType { request, none, message, service };
TW_ENUM(MessageType);

enum class DonateStatus { possible, cardOnRequest, alldonateLimit, raritydonateLimit, haventCard };
TW_ENUM(DonateStatus);

/// Where a message stands with the moderators.
enum class Status { sent, reported, moderated, not_moderated };
TW_ENUM(Status);

struct ServerMessage : Record {
    static constexpr int ChunkSize = 100; // messages in one chunk of history

    int chunk_ident = 0;
    int chunk = 0;
    std::int64_t date = 0;
    std::int64_t user_id = 0;
    std::string message;
    std::string type;
    Status status = Status::sent;
    std::string room_id;
    int reports_cnt = 0;

    TW_RECORD(ServerMessage);
};

/// The notice of a ban.
struct ServiceMessage : Record {
    std::string locReason;
    std::string banUserId;
    std::string banUserName;
    std::string banTime;
    bool isPrivate = false;

    TW_RECORD(ServiceMessage);
};

/// A clan member's request for hero cards.
struct RequestMessage : Record {
    std::string id;
    DonateStatus donateStatus = DonateStatus::possible;
    RequestStatus requestStatus = RequestStatus::open;
    Ptr<Sprite> avatar;
    int count = 0;
    int goal = 0;
    std::string limitTime;
    int limitCount = 0;
    std::optional<std::int64_t> donateLimitTimeEnd;
    int cardsHave = 0;
    int ownDonate = 0;
    bool isPlayerRequest = false;

    TW_RECORD(RequestMessage);
};

struct Message : ServerMessage {
    DateTime dateTime;
    std::string shortMonthTime;
    DateTime serverDateTime;
    bool isMyNewLabel = false;
    MessageType messageType = MessageType::request;
    bool isWriterBanned = false;
    bool canReport = false;
    Ptr<ServiceMessage> serviceMessage;
    Ptr<RequestMessage> requestMessage;
    float size = 0; // its height in the list
    RoomType roomType = RoomType::global;

    /// The id in a text of the form "request_id:<id>:...", else empty. The first answer is kept.
    const std::string& requestId() const;

    TW_RECORD(Message, ServerMessage);

private:
    mutable std::optional<std::string> _requestId;
};

} // namespace tw
