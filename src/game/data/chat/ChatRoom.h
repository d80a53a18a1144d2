#pragma once

// The rooms of the chat. They come from the chat server and are no part of the player document.

#include "base/Record.h"
#include "game/data/chat/Message.h"

namespace tw {

struct BanInfo : Record {
    std::int64_t expired_at = 0;
    std::string reason;

    TW_RECORD(BanInfo);
};

struct Pinned : Record {
    std::string message;

    TW_RECORD(Pinned);
};

struct ChatRoom : Record {
    std::int64_t created_at = 0;
    List<Ptr<Message>> message;       // the newest ones
    List<List<Ptr<Message>>> history; // the loaded chunks
    int last_history_chunk = 0;
    int last_history_chunk_ident = 0;
    RoomType type = RoomType::global;
    List<std::string> members;
    Ptr<Pinned> pinned;
    StringMap<Ptr<BanInfo>> bans; // by user id
    bool firstLoad = true;        // the newest chunk has not been loaded since the last "meta"
    bool hasHistory = false;      // some chunk has been loaded, so new messages have a place

    /// The messages to show. Each read drops unclassified messages and requests that are no longer open, and hands
    /// out a list of its own, so that a caller still walking an earlier read is not cut short by a later one.
    List<Ptr<Message>> actualHistory();
    void setActualHistory(List<Ptr<Message>> messages);

    TW_RECORD(ChatRoom);

private:
    List<Ptr<Message>> _actualHistory;
};

struct GOChat : Record {
    StringMap<Ptr<ChatRoom>> rooms;

    TW_RECORD(GOChat);
};

/// What the room list shows of a room.
struct RoomInfo : Record {
    std::string id;
    RoomType type = RoomType::global;
    std::string friendId; // the other user of a private room
    bool isIgnore = false;
    bool isFriendLock = false;
    Ptr<BanInfo> banInfo;
    int orderInd = 0;

    TW_RECORD(RoomInfo);
};

struct LoadingStatus : Record {
    int loadedChunk = -1; // -1 for none
    bool historyPending = false;

    TW_RECORD(LoadingStatus);
};

} // namespace tw
