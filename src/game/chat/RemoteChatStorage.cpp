/*
 * Keeps the device's memory of read positions, mutes and reported messages, each looked up by room
 * id. Read positions move through `advancePosition`, so a late or repeated update cannot take one
 * back; only `updateEmptyRooms` writes a position outright.
 */
#include "game/chat/RemoteChatStorage.h"

#include "base/Fields.h"
#include "base/Text.h"

namespace tw {

TW_STRUCT_FIELDS(MessageID, chunk, chunk_ident);
TW_FIELDS(MessageAddress, room_id, chunk, chunk_ident);
TW_FIELDS(RemoteChatStorage, last_channel, reportCount, lastReportDate, viewedRooms, isMuteNewChannels, muteRooms,
          myReports);

namespace {

std::string muteEntryOf(const std::string& roomId) {
    return text::contains(roomId, RemoteChatStorage::RegionExcept) ? RemoteChatStorage::RegionExcept : roomId;
}

} // namespace

MessageID advancePosition(StringMap<MessageID>& positions, const std::string& roomId, MessageID position) {
    // An unknown room falls back to the given position, which is then stored as it is. The chunk
    // counts before the index: with (2, 5) held, (2, 3) changes nothing and (3, 0) wins.
    const MessageID later = std::max(positions.get(roomId, position), position);
    positions.set(roomId, later);
    return later;
}

void RemoteChatStorage::updateMuteRooms(const std::string& roomId) {
    // `remove` tells whether the entry was there, which makes this a toggle.
    if (!muteRooms.remove(muteEntryOf(roomId))) {
        muteRooms.push_back(muteEntryOf(roomId));
    }
}

bool RemoteChatStorage::isRoomOnMute(const std::string& roomId) const {
    return muteRooms.contains(muteEntryOf(roomId));
}

void RemoteChatStorage::updateViewedRooms(const std::string& roomId, int chunk, int chunkIdent) {
    advancePosition(viewedRooms, roomId, {chunk, chunkIdent});
}

void RemoteChatStorage::updateViewed(const StringMap<MessageID>& seenPositions) {
    for (const auto& [roomId, position] : seenPositions) {
        // Chunk 0 stands for a room never viewed, so it must not create an entry.
        if (position.chunk >= 1) {
            advancePosition(viewedRooms, roomId, position);
        }
    }
}

MessageID RemoteChatStorage::getViewedRooms(const std::string& roomId) const {
    return viewedRooms.get(roomId);
}

void RemoteChatStorage::deleteViewesRooms(const std::string& roomId) {
    viewedRooms.erase(roomId);
}

void RemoteChatStorage::updateEmptyRooms(const std::string& roomId) {
    // (1, -1) compares less than (1, 0), so the first message to arrive still counts as later.
    viewedRooms.set(roomId, kEmptyRoomPosition);
}

void RemoteChatStorage::addMyReport(const std::string& roomId, int chunk, int chunkIdent) {
    if (!isMyReport(roomId, chunk, chunkIdent)) {
        myReports[roomId].push_back({chunk, chunkIdent});
    }
}

bool RemoteChatStorage::isMyReport(const std::string& roomId, int chunk, int chunkIdent) const {
    return myReports.get(roomId).contains(MessageID{chunk, chunkIdent});
}

} // namespace tw
