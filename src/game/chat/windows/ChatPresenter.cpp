/*
 * Joins the chat model to the chat window: the player's actions go to the model and to the
 * statistics, and the model's news goes to the window. Opening the chat loads the window, binds
 * both sides and then passes in the rooms. A channel change sets `_currentRoomId` and
 * `_currentRoomType`, by which later history, messages and requests are filtered. The last
 * channel, the mutes and the reports are kept in the model's remote storage. `shutdown` undoes
 * what `activate` bound and saves that storage.
 */
#include "game/chat/windows/ChatPresenter.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "game/chat/ChatHelper.h"
#include "game/chat/IChatModel.h"
#include "game/chat/windows/ChatWindow.h"
#include "game/clan/ClanRows.h"
#include "game/clan/requests/IRequestHeroModel.h"
#include "game/core/Payload.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/GlobalBuffer.h"
#include "game/data/chat/ChatRoom.h"
#include "game/data/clan/ClanRequestRecords.h"
#include "game/data/clan/GOClan.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/users/IUsersLibrary.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/core/IFeatureEntries.h"
#include "game/gui/core/IGUIManager.h"
#include "game/platform/stat/IStat.h"
#include "game/platform/stat/StatEvent.h"
#include "game/platform/stat/StatFieldsName.h"
#include "game/server/IServerTime.h"

namespace tw {

// `sendStatMessage` sends these names as the reason, so renaming a value changes what the
// statistics receive.
TW_ENUM_VALUES(ChatPresenter::ChatStatReasone, message_send, message_report, channel_mute, channel_unmute, user_block,
               user_unblock, channel_enter, channel_leave);

namespace {

/// The names under which the statistics know the room types.
std::string channelName(RoomType type) {
    // The value has its underscore because `private` is a C++ keyword; the statistics get the name
    // without it.
    return type == RoomType::private_ ? "private" : enumName(type);
}

/// How long a text is for the statistics: in UTF-16 units.
std::int64_t utf16Length(const std::string& text) {
    std::int64_t units = 0;
    for (const char32_t character : text::toCodePoints(text)) {
        // A code point above 0xFFFF takes a surrogate pair, so a letter followed by an emoji such
        // as U+1F600 counts 1 + 2 = 3.
        units += character > 0xFFFF ? 2 : 1;
    }
    return units;
}

} // namespace

ChatPresenter::ChatPresenter(Ptr<IChatModel> chatModel, Ptr<IGUIManager> guiManager,
                             Ptr<IEventDispatcher> eventDispatcher, Ptr<IServerTime> serverTime)
    : _chatModel(std::move(chatModel)),
      _guiManager(std::move(guiManager)),
      _eventDispatcher(std::move(eventDispatcher)),
      _serverTime(std::move(serverTime)) {}

void ChatPresenter::showChat() {
    _chatWindow = _guiManager->loadWindow<ChatWindow>();
    _chatWindow->init(bind(this, &ChatPresenter::isMyReport));
    _chatWindow->show();
    // The handlers have to be bound before the rooms are passed in, so that events the window
    // raises while it is being filled are heard.
    activate();
    roomsUpdated(_chatModel->getChatRooms());
}

void ChatPresenter::showPrivateRoom(std::int64_t userId) {
    // Kept until `buildRoomsMenu` finds the room with this partner and selects it, which may be
    // after the server has made the room.
    _privateRoomUserId = std::to_string(userId);
    if (_chatModel->getRoomInfoByUserID(userId)) {
        showChat();
        return;
    }
    // Taken off before it is added, so that a second request made while the first is pending
    // leaves one handler, and the chat opens once.
    _chatModel->onRoomsUpdate -= bind(this, &ChatPresenter::roomsArrivedForPrivate);
    _chatModel->onRoomsUpdate += bind(this, &ChatPresenter::roomsArrivedForPrivate);
    _chatModel->createPrivateRoom(_privateRoomUserId, bind(this, &ChatPresenter::privateRoomRefused));
}

// Without the room the chat does not open, now or with whatever later change of the rooms.
void ChatPresenter::privateRoomRefused(const std::string& error) {
    _chatModel->onRoomsUpdate -= bind(this, &ChatPresenter::roomsArrivedForPrivate);
    _privateRoomUserId.clear();
    MessageBoxWindow::showRefusal(error);
}

void ChatPresenter::roomsArrivedForPrivate(const List<std::string>&) {
    // Serves a single update. From then on `roomsUpdated`, bound within `showChat`, follows the
    // rooms.
    _chatModel->onRoomsUpdate -= bind(this, &ChatPresenter::roomsArrivedForPrivate);
    showChat();
    sendStatMessage(ChatStatReasone::channel_enter);
}

void ChatPresenter::activate() {
    const Ref<ChatWindow>& window = _chatWindow;
    _chatModel->onRoomsUpdate += bind(this, &ChatPresenter::roomsUpdated);
    _chatModel->onPinnedMsg += bind(this, &ChatPresenter::pinnedChanged);
    _chatModel->onChatConnectionClose += bind(this, &ChatPresenter::connectionLost);
    _chatModel->onChatConnected += bind(this, &ChatPresenter::connectionBack);
    _chatModel->onHistoryUpdate += bind(this, &ChatPresenter::historyUpdated);
    _chatModel->onMessageAdd += bind(this, &ChatPresenter::messagesAdded);
    // The dispatcher's listeners are held as handles, which `shutdown` disposes of one by one; the
    // model's events are released by their owner instead.
    _messageListener = _eventDispatcher->addEventListener(GlobalEventsName::ChatMessageUpdate,
                                                          bind(this, &ChatPresenter::messageChanged));

    window->onChannelChange += bind(this, &ChatPresenter::channelChange);
    window->onMessagesStartReached += bind(this, [this] {
        _chatWindow->setLoading(true, true);
        // The flag is true for this request from the start of the list, and false for the load on
        // entering a room.
        _chatModel->getHistory(_currentRoomId, true);
    });
    window->onSendMessage += bind(this, &ChatPresenter::sendMessage);
    window->onMessageReport += bind(this, &ChatPresenter::reportMessage);
    window->onMuteChannel += bind(this, &ChatPresenter::muteChannel);
    window->onMutePlayer += bind(this, &ChatPresenter::mutePlayer);
    window->onUnMutePlayer += bind(this, &ChatPresenter::unmutePlayer);
    window->onLeaveChannel += bind(this, &ChatPresenter::leaveChannel);
    window->onPinned += bind(this, [this](int chunk, int chunkIdent) { _chatModel->pinnedMsg(chunk, chunkIdent); });
    window->onUnpinned += bind(this, [this] { _chatModel->unpinnedMsg(); });
    window->onDisableChat += bind(this, &ChatPresenter::shutdown);
    window->onRequestsTabShow += bind(this, [this] { _chatWindow->setRequestsMessage(_chatModel->getClanRequests()); });
    // The hero request windows are entered by their feature's one named entry, which makes their presenter.
    window->onRequestClick += [] { service<IFeatureEntries>()->open("hero_request"); };
    window->onDonatorsClick +=
        [](const std::string& requestId) { service<IFeatureEntries>()->open("hero_request", {.id = requestId}); };
    window->onDonateHero +=
        bind(this, [this](const std::string& requestId, const ChatMessageEnvironment::RewardReceiver& done) {
            _requestModel->donateHero(requestId, done);
        });
    _requestModel->onCooldownCardChange += bind(this, &ChatPresenter::applyRequestCooldown);
    // The count is shown for the clan room alone; entering that room recounts anyway, so changes
    // in between can be skipped.
    _requestModel->onRequestCardChange += bind(this, [this] {
        if (_currentRoomType == RoomType::clan) {
            recountRequests(false);
        }
    });
    _requestRefreshListener = _eventDispatcher->addEventListener(GlobalEventsName::RequestRefresh,
                                                                 bind(this, &ChatPresenter::requestChanged));
    _requestAddedListener =
        _eventDispatcher->addEventListener(GlobalEventsName::RequestAdded, bind(this, &ChatPresenter::requestChanged));

    // Without a connection no history would arrive to end the loading sign, so the trouble notice
    // stands instead until `connectionBack` removes it.
    if (_chatModel->isActive()) {
        window->setLoading(true, true);
    } else {
        window->showChatTrouble(true);
    }
    // Marks the player as being in the chat until `shutdown` replaces it with an empty string.
    _globalBuffer->setDataOfType(GlobalBufferType::IsUserInChat, std::string("1"));
}

void ChatPresenter::roomsUpdated(const List<std::string>& roomIds) {
    // An empty list closes the window just while the chat is active. During a lost connection the
    // list may be empty too, and the window then stays open.
    if (roomIds.empty() && _chatModel->isActive()) {
        if (_chatWindow) {
            _chatWindow->close();
        }
        return;
    }
    buildRoomsMenu(roomIds);
}

// The ids passed in are not used: the menu is always built from the model's current list.
void ChatPresenter::buildRoomsMenu(const List<std::string>&) {
    if (!_chatWindow || !_chatModel->isAnyRooms()) {
        return;
    }
    List<Ptr<RoomInfo>> rooms;
    for (const std::string& id : _chatModel->getChatRooms()) {
        // A room whose details the model does not have is left out of the menu.
        if (Ptr<RoomInfo> room = _chatModel->getRoomInfoByKey(id)) {
            rooms.push_back(std::move(room));
        }
    }
    const Ptr<RemoteChatStorage> storage = _chatModel->remoteChatStorage();
    // The general choice comes first, so that a private room asked for by `showPrivateRoom` can
    // override it below.
    storage->last_channel = chooseRoom(rooms);
    if (!_privateRoomUserId.empty()) {
        // If the room is not in the list yet, the user id stays set and the next rebuild tries
        // again.
        if (const Ptr<RoomInfo> room = rooms.find([&](const auto& r) { return r->friendId == _privateRoomUserId; })) {
            storage->last_channel = room->id;
            _privateRoomUserId.clear();
        }
    }
    // Null if there are no rooms, or if the remembered id has no room in the list.
    const Ptr<RoomInfo> chosen =
        rooms.find([&](const Ptr<RoomInfo>& room) { return room->id == storage->last_channel; });
    if (chosen && chosen->type == RoomType::private_ && !chosen->friendId.empty()) {
        // The partner's card on the tab shows what the cache holds, which may be older than this conversation.
        _usersLibrary->getUsers(false, true, {chosen->friendId});
    }
    _chatWindow->setAvailableRooms(rooms, storage->last_channel, _fromReboot);
    _chatModel->setRemoteChatStorage(storage);
    // True for one rebuild after a reconnection; later changes of the rooms are ordinary ones.
    _fromReboot = false;
}

std::string ChatPresenter::chooseRoom(const List<Ptr<RoomInfo>>& rooms) const {
    const std::string& last = _chatModel->remoteChatStorage()->last_channel;
    // The remembered room is kept as long as it exists. With no rooms at all there is nothing
    // better to return.
    if (rooms.empty() || rooms.any([&](const Ptr<RoomInfo>& room) { return room->id == last; })) {
        return last;
    }
    // -1 stands for no known position of a left room, so the first room is taken.
    if (_lastIndex == -1) {
        return rooms.front()->id;
    }
    // The room that moved into the left one's place is chosen. Of four rooms, leaving index 2
    // selects the former index 3, now at 2. Leaving index 3 makes 3 < 3 false, so the last
    // remaining room is taken.
    return _lastIndex < int(rooms.size()) ? rooms[std::size_t(_lastIndex)]->id : rooms.back()->id;
}

void ChatPresenter::channelChange(const std::string& roomId, RoomType type) {
    // Set before anything is requested, because `historyUpdated` drops answers that do not match
    // the current room.
    _currentRoomType = type;
    _currentRoomId = roomId;
    _chatModel->remoteChatStorage()->last_channel = roomId;
    if (type == RoomType::clan) {
        _chatWindow->setRequestStatus(_requestModel->avalibleRequest());
        recountRequests(true);
        applyRequestCooldown();
    }
    _chatWindow->setPinnedMsg(_chatModel->getPinnedMsg(roomId));
    // Stays until `historyUpdated` brings the messages or finds that there are none.
    _chatWindow->setLoading(true, true);
    _chatModel->getHistory(roomId, false);
}

void ChatPresenter::historyUpdated(const std::string& roomId, const List<Ptr<Message>>& messages) {
    // Drops a history that arrives before a channel is chosen, or after the player has moved to
    // another.
    if (_currentRoomType == RoomType::none || roomId != _currentRoomId) {
        return;
    }
    if (messages.empty()) {
        _chatWindow->showChatEmpty();
        return;
    }
    // -1 means that the last seen message is unknown or not in this history. Chunk and chunk ident
    // must both match.
    int position = -1;
    if (const MessageID* seen = ChatHelper::lastSeenMessages().find(_currentRoomId)) {
        for (std::size_t index = 0; index < messages.size(); ++index) {
            if (messages[index]->chunk == seen->chunk && messages[index]->chunk_ident == seen->chunk_ident) {
                position = int(index);
                break;
            }
        }
    }
    // Keeps one message before the last seen one as context. Seen at index 5, `skip` is 4 and
    // `readPart` runs from index 4 to the end. Seen at 0 or 1, or not found, `skip` is -1, 0 or
    // -2, so the whole history goes in and the last argument of `setHistory` is false.
    const int skip = position - 1;
    List<Ptr<Message>> readPart;
    // The lower bound of 0 matters: a negative `skip` cast to `size_t` would become huge and leave
    // `readPart` empty.
    for (std::size_t index = std::size_t(std::max(skip, 0)); index < messages.size(); ++index) {
        readPart.push_back(messages[index]);
    }
    _chatWindow->setLoading(false, false);
    _chatWindow->setHistory(messages, readPart, skip > 0);
}

void ChatPresenter::messagesAdded(const std::string& roomId, const List<Ptr<Message>>& added,
                                  const List<Ptr<Message>>& all) {
    if (roomId != _currentRoomId) {
        return;
    }
    // One labelled message is enough for the window to get the whole list; otherwise it gets just
    // the additions.
    if (added.any([](const Ptr<Message>& message) { return message->isMyNewLabel; })) {
        _chatWindow->setNewMessages(all);
    } else {
        _chatWindow->addNewMessages(added);
    }
}

// The event carries either a whole message or just the address of one. Each is passed on if it
// belongs to the current room, and other payloads are ignored.
void ChatPresenter::messageChanged(const Payload& change) {
    if (const Ptr<Message> message = change.object<Message>()) {
        if (message->room_id == _currentRoomId) {
            _chatWindow->updateMessage(*message);
        }
    } else if (const Ptr<MessageAddress> address = change.object<MessageAddress>()) {
        if (address->room_id == _currentRoomId) {
            _chatWindow->updateMessage(*address);
        }
    }
}

void ChatPresenter::pinnedChanged() {
    _chatWindow->setPinnedMsg(_chatModel->getPinnedMsg(_currentRoomId));
}

void ChatPresenter::requestChanged(const Payload& request) {
    // The same handler serves refreshed and added requests. Outside the clan room they are
    // dropped, and entering it counts them afresh.
    if (const Ptr<RequestMessage> record = request.object<RequestMessage>();
        record && _chatWindow && _currentRoomType == RoomType::clan) {
        _chatWindow->updateRequest(record);
    }
}

void ChatPresenter::recountRequests(bool initial) {
    int open = 0;
    for (const Ptr<GOClanRequest>& request : _requestModel->getClanHeroRequests()) {
        // Requests in another status than open are not counted.
        open += request->requestInfo->status == RequestStatus::open ? 1 : 0;
    }
    _chatWindow->updateRequestsCount(open, initial);
}

void ChatPresenter::applyRequestCooldown() {
    if (!_chatWindow) {
        return;
    }
    const Ptr<GOClan>& clan = _playerState->state()->clan;
    // Null without a clan or without an entry for this cooldown; the window is then given -1 in
    // place of an end time.
    const std::int64_t* ends = clan ? clan->cooldowns.find("clan_hero_exp") : nullptr;
    _chatWindow->lockBtnOnCooldown(ends ? *ends : -1);
}

void ChatPresenter::connectionLost() {
    _chatWindow->showChatTrouble(true);
    _chatWindow->destroyOldRooms({});
}

void ChatPresenter::connectionBack() {
    _chatWindow->showChatTrouble(false);
    // Set before `roomsUpdated`, as the rebuild reads and clears it. If there are no rooms to
    // build from yet, it waits for the next rebuild.
    _fromReboot = true;
    roomsUpdated(_chatModel->getChatRooms());
}

// A refused line goes back into the field, unless the player has begun another there, and the refusal is told.
void ChatPresenter::sendMessage(const std::string& text) {
    // The answer comes later, when `_chatWindow` may already be another window or none. The
    // callback therefore holds the window the text was typed in and tests it before use.
    const Ref<ChatWindow> window = _chatWindow;
    _chatModel->sendMessage(_currentRoomId, text, [window](const std::string& refused, const std::string& error) {
        MessageBoxWindow::showRefusal(error);
        if (window) {
            window->restoreDraft(refused);
        }
    });
    // Sent with the request, without waiting for the server to accept the text.
    sendStatMessage(ChatStatReasone::message_send, utf16Length(text));
}

void ChatPresenter::reportMessage(const std::string& roomId, int chunk, int chunkIdent) {
    // A message is reported in its own room: a menu left open as another room opens still names the message it shows.
    _chatModel->reportMesage(roomId.empty() ? _currentRoomId : roomId, chunk, chunkIdent);
    const Ptr<RemoteChatStorage> storage = _chatModel->remoteChatStorage();
    ++storage->reportCount;
    // The check stands between the two writes: the storage already counts this report but still
    // has the date of the previous one.
    if (!_chatModel->checkReportRights()) {
        _chatWindow->updateReportMessage();
    }
    storage->lastReportDate = _serverTime->nowTimestamp();
    sendStatMessage(ChatStatReasone::message_report, chunkIdent);
}

void ChatPresenter::muteChannel(const std::string& roomId) {
    const Ptr<RemoteChatStorage> storage = _chatModel->remoteChatStorage();
    // This call switches the mute either way, so the state is read afterwards to tell which of the
    // two reasons applies.
    storage->updateMuteRooms(roomId);
    sendStatMessage(storage->isRoomOnMute(roomId) ? ChatStatReasone::channel_mute : ChatStatReasone::channel_unmute);
}

// The window wears a block, or its end, at once; a refusal is told, and the room's tab goes back to what it was.
void ChatPresenter::mutePlayer(int duration) {
    _chatModel->banUser(_currentRoomId, duration, blockRefusal(_currentRoomId, false));
    sendStatMessage(ChatStatReasone::user_block, duration);
}

void ChatPresenter::unmutePlayer() {
    _chatModel->unbanUser(_currentRoomId, blockRefusal(_currentRoomId, true));
    sendStatMessage(ChatStatReasone::user_unblock);
}

// `blocked` is the state to return to, the opposite of the one requested: false when a block is
// refused, true when its end is. The room id is captured because the player may have changed rooms
// before the answer.
Action<const std::string&> ChatPresenter::blockRefusal(const std::string& roomId, bool blocked) {
    const Ref<ChatWindow> window = _chatWindow;
    return [window, roomId, blocked](const std::string& error) {
        MessageBoxWindow::showRefusal(error);
        if (window) {
            window->showBlocked(roomId, blocked);
        }
    };
}

void ChatPresenter::leaveChannel(const std::string& roomId) {
    // Read before leaving, while the room still has a place in the list; `chooseRoom` uses the
    // index to select a neighbour.
    _lastIndex = _chatModel->getChatRooms().indexOf(roomId);
    _chatModel->leavePrivateRoom(roomId);
    sendStatMessage(ChatStatReasone::channel_leave);
}

// Handed to the window as a callback in `showChat`, so that the window can ask without access to
// the storage.
bool ChatPresenter::isMyReport(const std::string& roomId, int chunk, int chunkIdent) const {
    return _chatModel->remoteChatStorage()->isMyReport(roomId, chunk, chunkIdent);
}

// Builds the event in three steps: reason and channel for all, then the partner or region by room
// type, then `value` under a name that depends on the reason. Reasons without a case of their own
// send no value.
void ChatPresenter::sendStatMessage(ChatStatReasone reason, std::int64_t value) {
    List<EventField> fields{{"reason", EventFieldType::td, enumName(reason)},
                            {"channel", EventFieldType::td16, channelName(_currentRoomType)}};
    const Ptr<RoomInfo> room = _currentRoomId.empty() ? nullptr : _chatModel->getRoomInfoByKey(_currentRoomId);
    if (reason == ChatStatReasone::channel_enter || _currentRoomType == RoomType::private_) {
        // A private room the model does not know is reported without its partner.
        if (room) {
            fields.push_back({"target_id", EventFieldType::s, room->friendId});
        }
    } else if (_currentRoomType == RoomType::region) {
        // Only the part after the first colon is sent: "a:17" has its colon at 1, and `substr(2)`
        // gives "17". An id without a colon goes out whole.
        const std::size_t colon = _currentRoomId.find(':');
        fields.push_back({"region_id", EventFieldType::s,
                          colon == std::string::npos ? _currentRoomId : _currentRoomId.substr(colon + 1)});
    }
    switch (reason) {
    case ChatStatReasone::message_send:
        fields.push_back({"message_length", EventFieldType::ui32, value});
        break;
    case ChatStatReasone::message_report:
        // In a private room this makes a second "target_id", which the statistics expect.
        fields.push_back({"target_id", EventFieldType::ui32, value});
        break;
    case ChatStatReasone::user_block:
        fields.push_back({"block_duration", EventFieldType::ui32, value});
        break;
    default:
        break;
    }
    _stat->sendEvent({StatEventType::chat_flow, fields}, {FieldGroups::Global});
}

void ChatPresenter::shutdown() {
    // Removal by owner also reaches the lambdas bound in `activate`, which have no name to
    // unsubscribe by, and a `roomsArrivedForPrivate` that is still waiting.
    _chatModel->onRoomsUpdate.removeAll(this);
    _chatModel->onPinnedMsg.removeAll(this);
    _chatModel->onChatConnectionClose.removeAll(this);
    _chatModel->onChatConnected.removeAll(this);
    _chatModel->onHistoryUpdate.removeAll(this);
    _chatModel->onMessageAdd.removeAll(this);
    _requestModel->onCooldownCardChange.removeAll(this);
    _requestModel->onRequestCardChange.removeAll(this);
    if (_chatWindow) {
        _chatWindow->unbindAll(this);
    }
    _globalBuffer->setDataOfType(GlobalBufferType::IsUserInChat, std::string());
    const Ptr<RemoteChatStorage> storage = _chatModel->remoteChatStorage();
    // The seen positions have to enter the storage before it is saved, or they would be missing
    // from what is written.
    storage->updateViewed(ChatHelper::lastSeenMessages());
    _chatModel->saveStorage();
    for (Ptr<IDisposable>* listener : {&_messageListener, &_requestRefreshListener, &_requestAddedListener}) {
        if (*listener) {
            // The handle is emptied before it is disposed of, so a repeated `shutdown` finds
            // nothing left to release.
            std::exchange(*listener, nullptr)->Dispose();
        }
    }
    _chatModel->clearLongStory();
}

} // namespace tw
