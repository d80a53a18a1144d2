/*
 * Builds the chat requests: a constructor hands its struct's CommandName to the base class and
 * then writes its parameters under the keys used on the wire. Messages, history, private rooms,
 * reports and bans derive from SMChat and write with set, while pinning derives from SMBase and
 * writes with setArg. Moving a request from one base to the other therefore means changing the
 * setter too.
 */
#include "game/server/requests/ChatRequests.h"

namespace tw {

SMSendMessage::SMSendMessage(const std::string& roomId, const std::string& message) : SMChat(CommandName) {
    set("room_id", roomId);
    set("message", message);
}

SMGetHistory::SMGetHistory(const std::string& roomId, int chunkId) : SMChat(CommandName) {
    set("room_id", roomId);
    set("chunk_id", chunkId);
}

SMCreatePrivateRoom::SMCreatePrivateRoom(const std::string& targetId) : SMChat(CommandName) {
    set("target_id", targetId);
}

SMLeavePrivateRoom::SMLeavePrivateRoom(const std::string& roomId) : SMChat(CommandName) {
    set("room_id", roomId);
}

SMReportMessage::SMReportMessage(const std::string& roomId, int chunk, int chunkIdent) : SMChat(CommandName) {
    set("room_id", roomId);
    set("chunk", chunk);
    set("chunk_ident", chunkIdent);
}

SMBanUser::SMBanUser(const std::string& roomId, std::int64_t targetId, std::int64_t duration) : SMChat(CommandName) {
    set("room_id", roomId);
    set("target_id", targetId);
    set("duration", duration);
}

SMUnbanUser::SMUnbanUser(std::int64_t targetId) : SMChat(CommandName) {
    set("target_id", targetId);
}

// Uses the same command string as SMUnbanUser; the extra room_id field is what tells the two
// requests apart.
SMUnbanUserWithRoomID::SMUnbanUserWithRoomID(const std::string& roomId, std::int64_t targetId) : SMChat(CommandName) {
    set("room_id", roomId);
    set("target_id", targetId);
}

// Takes the same chunk and chunk_ident pair as SMReportMessage, but no room id.
SMPinMessage::SMPinMessage(int chunk, int chunkIdent) : SMBase(CommandName) {
    setArg("chunk", chunk);
    setArg("chunk_ident", chunkIdent);
}

SMUnpinMessage::SMUnpinMessage() : SMBase(CommandName) {}

} // namespace tw
