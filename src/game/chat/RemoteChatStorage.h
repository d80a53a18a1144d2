// Positions in a room's history, and what the chat remembers on the device.
#pragma once

#include "base/Record.h"

#include <compare>

namespace tw {

/// The position of a message in its room; a later one compares greater.
struct MessageID {
    int chunk = 0;
    int chunk_ident = 0;

    auto operator<=>(const MessageID&) const = default;
};
TW_STRUCT(MessageID);

/// The last position of a room without messages.
inline constexpr MessageID kEmptyRoomPosition{1, -1};

/// Moves the room's position forward, never back, and gives it.
MessageID advancePosition(StringMap<MessageID>& positions, const std::string& roomId, MessageID position);

/// The parameter of the bus event `ChatMessageUpdate` after a report; after a change it is a `Message`.
struct MessageAddress : Record {
    std::string room_id;
    int chunk = 0;
    int chunk_ident = 0;

    TW_RECORD(MessageAddress);
};

struct RemoteChatStorage : Record {
    /// All rooms whose id contains this share one mute.
    static constexpr char RegionExcept[] = "region";

    std::string last_channel;
    int reportCount = 0; // on the day of `lastReportDate`
    std::int64_t lastReportDate = 0;
    StringMap<MessageID> viewedRooms;
    bool isMuteNewChannels = false; // the default mutes have been applied
    List<std::string> muteRooms;
    StringMap<List<MessageID>> myReports;

    /// Toggles the mute.
    void updateMuteRooms(const std::string& roomId);
    bool isRoomOnMute(const std::string& roomId) const;

    /// A viewed position only moves forward.
    void updateViewedRooms(const std::string& roomId, int chunk, int chunkIdent);
    void updateViewed(const StringMap<MessageID>& seenPositions);
    /// (0, 0) for a room that was never viewed.
    MessageID getViewedRooms(const std::string& roomId) const;
    void deleteViewesRooms(const std::string& roomId);
    void updateEmptyRooms(const std::string& roomId);

    void addMyReport(const std::string& roomId, int chunk, int chunkIdent);
    bool isMyReport(const std::string& roomId, int chunk, int chunkIdent) const;

    TW_RECORD(RemoteChatStorage);
};

} // namespace tw
