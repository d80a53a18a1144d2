/*
 * Keeps the chat's rooms in one GOChat by merging into it the JSON that the chat server pushes,
 * and sends the player's actions back as requests. A "meta" event refills the rooms, after which
 * stale badges are dropped, first-time mutes are set and listeners are told; a lost chat
 * connection empties the rooms again. What the player has viewed, muted and reported lies apart,
 * in a RemoteChatStorage that is loaded on first use and so outlives the rooms. Interface code
 * learns of changes through the event dispatcher and the callbacks it passes in.
 */
#include "game/chat/ChatModel.h"

#include "base/Text.h"
#include "game/chat/ChatHelper.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/json/MergeObject.h"
#include "game/core/json/ObjectUtils.h"
#include "game/core/log/ILog.h"
#include "game/data/chat/ChatRoom.h"
#include "game/data/model/IGameModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/server/IServerTime.h"
#include "game/server/requests/ChatRequests.h"

namespace tw {
namespace {

/// Hears an answer for its refusal alone. One lost with the connection is no refusal: the resume sends the request
/// again.
auto refusalOnly(Action<const std::string&> onRefused) {
    // callIfSet lets a caller pass no action at all, so the default arguments of the public
    // methods need no check of their own.
    return [onRefused](const ServerAnswer& answer) {
        if (answer.error && answer.errorType != ServerErrorDisconnected) {
            onRefused.callIfSet(answer.errorType);
        }
    };
}

} // namespace

ChatModel::ChatModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IServerTime> serverTime,
                     Ptr<IEventDispatcher> eventDispatcher)
    : ServerModel(std::move(log), std::move(server)),
      _serverTime(std::move(serverTime)),
      _eventDispatcher(std::move(eventDispatcher)),
      _chat(make<GOChat>()) {
    // Both "chat" and "new_message" go to updateMessage, so that handler must cope with either
    // event.
    handleMessage<&ChatModel::mergeChatMeta>("meta");
    handleMessage<&ChatModel::updateMessage>("chat");
    handleMessage<&ChatModel::updateMessage>("new_message");
    handleMessage<&ChatModel::updateMessagesHistory>("history");
    handleMessage<&ChatModel::reportMessages>("change_message");
    handleMessage<&ChatModel::chanhePinned>("update_pinned_message");

    _server->onConnected += bindWeak(this, &ChatModel::serverConnected);
    _server->onConnectionClose += bindWeak(this, &ChatModel::serverConnectionClosed);
    _subscriptions.add(_eventDispatcher->addEventListener(GlobalEventsName::RequestRefresh,
                                                          bindWeak(this, &ChatModel::requestUpdated)));
}

void ChatModel::Dispose() {
    clearLongStory();
    // The connection and bus handlers go with the routing: a disposed model that still emptied rooms on a lost
    // connection or went over requests would act for a chat that nobody follows.
    _subscriptions.Dispose();
    _server->onConnected.removeAll(this);
    _server->onConnectionClose.removeAll(this);
    // The base goes last, because the lines above still use the _server it holds.
    ServerModel::Dispose();
}

bool ChatModel::isActive() const {
    return _server->isServerActive(ServerType::Chat);
}

Ptr<GOChat> ChatModel::chat() const {
    return _chat;
}

// Gives a storage even when nothing was saved: a new one then takes its place. Later calls return
// the same object, so an edit made through one pointer is seen through the others, but this method
// writes nothing back; saveStorage does that.
Ptr<RemoteChatStorage> ChatModel::remoteChatStorage() {
    if (!_remoteChatStorage) {
        const auto saved = _gameModel->localLoad<RemoteChatStorage>(RemoteChatDataFile);
        _remoteChatStorage = saved ? saved : make<RemoteChatStorage>();
    }
    return _remoteChatStorage;
}

// Passing null here makes the next remoteChatStorage() load the local copy again.
void ChatModel::setRemoteChatStorage(Ptr<RemoteChatStorage> storage) {
    _remoteChatStorage = std::move(storage);
}

void ChatModel::saveStorage() {
    // Goes through the getter, not the field, so that a save before the first use writes the
    // loaded state and not a null.
    _gameModel->localSave(remoteChatStorage(), RemoteChatDataFile);
}

void ChatModel::serverConnected(ServerType type) {
    if (type == ServerType::Chat) {
        _requestChunkId.clear();
        onChatConnected();
    }
}

void ChatModel::serverConnectionClosed(ServerType type) {
    if (type == ServerType::Chat) {
        // Told before the rooms are emptied, so these listeners still find them in chat().
        onChatConnectionClose();
        cleareRooms();
    }
}

void ChatModel::cleareRooms() {
    // Requests in flight went with the connection: left marked, their chunks would never be asked for again.
    _requestChunkId.clear();
    // The GOChat stays and its map is emptied in place, so a pointer got from chat() remains valid
    // and shows no rooms.
    if (isAnyRooms()) {
        _chat->rooms.clear();
        // Every restart and every lost chat connection comes here: an ordinary event, not a fault. Without rooms there
        // is nothing to clear and nothing to tell: the chat buttons already show none.
        _log->Log(LogTag, "cleareRooms");
        _eventDispatcher->executeEvent(GlobalEventsName::ChangeChatRooms, false);
    }
}

// Merges the pushed state into the rooms already held. The order matters: the former keys are
// noted first, rooms that come out null are erased before anything reads a room, and the general
// event goes last, when the badges and mutes are settled.
void ChatModel::mergeChatMeta(const Json& serverEvent) {
    const Json meta = ObjectUtils::firstByPath(serverEvent, "meta");
    if (!meta.isObject()) {
        _log->LogError(LogTag, "empty rooms meta");
        return;
    }

    // Must be read before the merge. With rooms a and b held and b erased below, this list is what
    // still names b if the player never viewed it, so that its badge can be dropped.
    const List<std::string> formerRooms = _chat->rooms.keys();
    for (const auto& [id, room] : _chat->rooms) {
        room->firstLoad = true;
    }
    MergeObject::mergeObject(*_chat, meta);
    // Goes over the keys and not the map, since erasing inside a loop over the map would
    // invalidate its iterator. The null rooms must go here: applyDefaultMutes and getChatRooms
    // read through each room without a check.
    for (const std::string& id : _chat->rooms.keys()) {
        if (!_chat->rooms.at(id)) {
            _chat->rooms.erase(id);
        }
    }

    onRoomsUpdate(_chat->rooms.keys());
    dropStaleBadges(formerRooms);
    applyDefaultMutes();
    // The flag says whether there are rooms now; cleareRooms sends the same event with false.
    _eventDispatcher->executeEvent(GlobalEventsName::ChangeChatRooms, isAnyRooms());
}

// Brings badges in line with the merged rooms. A room that is gone loses its badge and its pending
// chunk mark. A room viewed up to its last position is told of as seen: viewed (3, 7) against last
// (3, 7) qualifies, while last (3, 9) means unread messages, and the badge is left alone.
void ChatModel::dropStaleBadges(const List<std::string>& formerRooms) {
    // A copy and not a reference: `viewed` points into it while the loop runs event handlers,
    // which may change the storage.
    const StringMap<MessageID> viewedRooms = remoteChatStorage()->viewedRooms;
    // The viewed rooms first, then the rooms held before; a room that is both is told of once.
    List<std::string> knownRooms = viewedRooms.keys();
    ObjectUtils::combineListDistinct(knownRooms, formerRooms);

    for (const std::string& id : knownRooms) {
        const Ptr<ChatRoom> room = _chat->rooms.get(id);
        const MessageID* viewed = viewedRooms.find(id);
        if (!room) {
            _requestChunkId.erase(id);
            _eventDispatcher->executeEventImmediately(GlobalEventsName::DeleleteMessageNotifGUI, id);
        } else if (viewed && *viewed == lastPositionOf(*room)) {
            // Not as a deletion, which would make the badges forget the position and count the room as unread.
            ChatHelper::updateSeenMessages(id, viewed->chunk, viewed->chunk_ident);
            _eventDispatcher->executeEventImmediately(GlobalEventsName::SeenMessageNotifGUI, id);
        }
    }
}

// Mutes the global and region rooms once per storage. The flag is set on the first call, so a
// player who later unmutes one of them is not overruled by the next meta event.
void ChatModel::applyDefaultMutes() {
    const Ptr<RemoteChatStorage> storage = remoteChatStorage();
    if (std::exchange(storage->isMuteNewChannels, true)) {
        return;
    }
    for (const RoomType type : {RoomType::global, RoomType::region}) {
        // Takes the first room of the type; an empty id means there is none, and the type is
        // passed over.
        const std::string id =
            _chat->rooms.keys().find([&](const auto& key) { return _chat->rooms.at(key)->type == type; });
        if (!id.empty() && !storage->isRoomOnMute(id)) {
            storage->updateMuteRooms(id);
        }
    }
}

MessageID ChatModel::lastPositionOf(const ChatRoom& room) {
    return {room.last_history_chunk, room.last_history_chunk_ident};
}

// Orders by type first and by creation time within a type: two rooms of one type created at 100
// and 200 come in that order, whatever the ages of rooms of other types.
List<std::string> ChatModel::getChatRooms() const {
    List<std::string> ids = _chat->rooms.keys();
    ids.sortBy([&](const std::string& id) {
        const ChatRoom& room = *_chat->rooms.at(id);
        return std::pair(room.type, room.created_at);
    });
    return ids;
}

bool ChatModel::isAnyRooms() const {
    return !_chat->rooms.empty();
}

// The first member who is not the player: for player "5", members "5" and "9" give "9". It names a
// partner only where the room has two members; with no other member the result is empty.
std::string ChatModel::friendIdOf(const ChatRoom& room) const {
    return room.members.find([&](const std::string& member) { return member != _playerState->id(); });
}

// Returns 0 when the room is unknown, has no other member, or holds an id that is no number.
std::int64_t ChatModel::getFriendId(const std::string& roomId) const {
    const Ptr<ChatRoom> room = _chat->rooms.get(roomId);
    return room ? text::tryParseLong(friendIdOf(*room)).value_or(0) : 0;
}

// Builds a fresh snapshot at each call, so a RomInfo kept by a caller does not follow later bans
// or mutes. Null for an unknown room.
Ptr<RoomInfo> ChatModel::getRoomInfoByKey(const std::string& roomId) {
    const Ptr<ChatRoom> room = _chat->rooms.get(roomId);
    if (!room) {
        return nullptr;
    }
    const auto info = make<RoomInfo>();
    info->id = roomId;
    info->type = room->type;
    info->friendId = friendIdOf(*room);
    // The bans are keyed by user id: this asks about the partner, while banInfo below is the
    // player's own ban.
    info->isFriendLock = room->bans.contains(info->friendId);
    info->isIgnore = remoteChatStorage()->isRoomOnMute(roomId);
    info->banInfo = room->bans.get(_playerState->id());
    return info;
}

// Searches room by room and stops at the first match. The null for no match is what makes
// unbanUserById fall back to a request without a room.
Ptr<RoomInfo> ChatModel::getRoomInfoByUserID(std::int64_t userId) {
    for (const auto& [id, room] : _chat->rooms) {
        if (friendIdOf(*room) == std::to_string(userId)) {
            return getRoomInfoByKey(id);
        }
    }
    return nullptr;
}

// Unlike refusalOnly, this reports a lost connection as a failure too.
void ChatModel::createPrivateRoom(const std::string& userId, Action<const std::string&> onFailed) {
    const auto onAnswer = [onFailed](const ServerAnswer& answer) {
        if (answer.error) {
            onFailed.callIfSet(answer.errorType);
        }
    };
    _server->sendMessage(SMCreatePrivateRoom(userId), bind(this, onAnswer), false, false);
}

// The badge goes at once, without waiting for the answer; the room itself is not erased here.
void ChatModel::leavePrivateRoom(const std::string& roomId) {
    _server->sendMessage(SMLeavePrivateRoom(roomId));
    _eventDispatcher->executeEventImmediately(GlobalEventsName::DeleleteMessageNotifGUI, roomId);
}

// Local alone: the server is not asked and no event is sent.
void ChatModel::deleteUnknownRoom(const std::string& roomId) {
    _chat->rooms.erase(roomId);
}

// What is said comes back as the room's new message; the answer is heard for a refusal alone, with no slow-connection
// notice, as the plain send had none.
void ChatModel::sendMessage(const std::string& roomId, const std::string& text,
                            Action<const std::string&, const std::string&> onRefused) {
    if (text::isBlank(text)) {
        return;
    }
    // Hands the text back with the error, so the caller can tell which message was refused.
    const Action<const std::string&> refused = [text, onRefused](const std::string& error) {
        onRefused.callIfSet(text, error);
    };
    _server->sendMessage(SMSendMessage(roomId, text), bind(this, refusalOnly(refused)), false, false);
}

void ChatModel::reportMesage(const std::string& roomId, int chunk, int chunkIdent) {
    const auto address = make<MessageAddress>();
    address->room_id = roomId;
    address->chunk = chunk;
    address->chunk_ident = chunkIdent;

    const auto onAnswer = [this, address](const ServerAnswer& answer) {
        // "already_reported" counts as success: the server has the report, so the local record is
        // brought level with it. Other errors leave the message as it was.
        if (!answer.error || answer.errorType == "already_reported") {
            remoteChatStorage()->addMyReport(address->room_id, address->chunk, address->chunk_ident);
            // Sent after the storage has changed, so a listener that looks up the report finds it.
            _eventDispatcher->executeEventImmediately(GlobalEventsName::ChatMessageUpdate, address);
        }
    };
    _server->sendMessage(SMReportMessage(roomId, chunk, chunkIdent), bind(this, onAnswer));
}

// Not a plain query: on a new day by the server's clock it sets the count back to 1. With a limit
// of 3, counts 1 to 3 pass and 4 is refused until the day changes. A lastReportDate of 0 means no
// report yet and is kept from being read as a day in 1970.
bool ChatModel::checkReportRights() {
    const Ptr<RemoteChatStorage> storage = remoteChatStorage();
    const DateTime lastReportDay = DateTime::fromUnixSeconds(storage->lastReportDate).date();
    if (storage->lastReportDate != 0 && lastReportDay != _serverTime->now().date()) {
        storage->reportCount = 1;
    }
    return storage->reportCount <= ChatHelper::chatData()->limit_order;
}

// The user to ban is worked out from the room, so the room must still be held when this is called.
void ChatModel::banUser(const std::string& roomId, int duration, Action<const std::string&> onRefused) {
    _server->sendMessage(SMBanUser(roomId, getFriendId(roomId), duration), bind(this, refusalOnly(onRefused)), false,
                         false);
}

void ChatModel::unbanUser(const std::string& roomId, Action<const std::string&> onRefused) {
    _server->sendMessage(SMUnbanUserWithRoomID(roomId, getFriendId(roomId)), bind(this, refusalOnly(onRefused)), false,
                         false);
}

// Prefers the request that names the room, when one shared with this user is held.
void ChatModel::unbanUserById(std::int64_t userId) {
    if (const Ptr<RoomInfo> room = getRoomInfoByUserID(userId)) {
        _server->sendMessage(SMUnbanUserWithRoomID(room->id, userId));
    } else {
        _server->sendMessage(SMUnbanUser(userId));
    }
}

// The pin shows once the clan's room has it; a refusal would show nothing at all, so it is told.
void ChatModel::pinnedMsg(int chunk, int chunkIdent) {
    _server->sendMessage(SMPinMessage(chunk, chunkIdent), UserDiffReceiver(), MessageBoxWindow::refusalNotice());
}

void ChatModel::unpinnedMsg() {
    _server->sendMessage(SMUnpinMessage(), UserDiffReceiver(), MessageBoxWindow::refusalNotice());
}

// Empty both for an unknown room and for one with nothing pinned.
std::string ChatModel::getPinnedMsg(const std::string& roomId) const {
    const Ptr<ChatRoom> room = _chat->rooms.get(roomId);
    return room && room->pinned ? room->pinned->message : "";
}

// Merges like mergeChatMeta but leaves firstLoad, badges and mutes alone, as a changed pin touches
// none of them.
void ChatModel::chanhePinned(const Json& serverEvent) {
    const Json meta = ObjectUtils::firstByPath(serverEvent, "meta");
    if (meta.isObject()) {
        MergeObject::mergeObject(*_chat, meta);
        onPinnedMsg();
    }
}

} // namespace tw
