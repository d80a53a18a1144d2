/*
 * Names the fields of the chat records and decides which of a room's messages are shown.
 * setActualHistory stores a list unfiltered; the next actualHistory prunes it.
 */
#include "game/data/chat/ChatRoom.h"

#include "base/Fields.h"

namespace tw {
namespace {

bool isShown(const Message& message) {
    // A new Message has type request and no requestMessage, so it stays hidden until it is
    // classified.
    if (message.messageType == MessageType::request) {
        return message.requestMessage && message.requestMessage->requestStatus == RequestStatus::open;
    }
    return message.messageType != MessageType::none;
}

} // namespace

TW_FIELDS(BanInfo, expired_at, reason);
TW_FIELDS(Pinned, message);
TW_FIELDS(ChatRoom, created_at, message, history, last_history_chunk, last_history_chunk_ident, type, members, pinned,
          bans, firstLoad);
TW_FIELDS(GOChat, rooms);
TW_FIELDS(RoomInfo, id, type, friendId, isIgnore, isFriendLock, banInfo, orderInd);
TW_FIELDS(LoadingStatus, loadedChunk, historyPending);

List<Ptr<Message>> ChatRoom::actualHistory() {
    // This prunes the stored list, so a dropped request does not return if it reopens.
    _actualHistory.removeIf([](const Ptr<Message>& entry) { return !isShown(*entry); });
    return _actualHistory;
}

void ChatRoom::setActualHistory(List<Ptr<Message>> messages) {
    _actualHistory = std::move(messages);
}

} // namespace tw
