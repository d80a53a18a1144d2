#include "base/Text.h"
#include "game/chat/ChatHelper.h"
#include "game/chat/ChatModel.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/requests/IRequestHeroModel.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/json/MergeObject.h"
#include "game/core/json/MergeObjectUtility.h"
#include "game/core/log/ILog.h"
#include "game/data/DateTimeHelper.h"
#include "game/data/chat/ChatRoom.h"
#include "game/data/clan/GOClan.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/ProfanityFilter.h"
#include "game/data/model/IPlayerState.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/server/IServer.h"
#include "game/server/IServerTime.h"
#include "game/server/ServerAnswer.h"
#include "game/server/requests/ChatRequests.h"

namespace tw {
namespace {

using Messages = IChatModel::Messages;

MessageID positionOf(const Message& message) {
    return {message.chunk, message.chunk_ident};
}

bool holdsPositionOf(const Messages& messages, const Message& wanted) {
    return messages.any([&](const Ptr<Message>& message) { return positionOf(*message) == positionOf(wanted); });
}

MessageType typeOfMessage(const std::string& type) {
    if (type.empty() || type == "text") {
        return MessageType::message;
    }
    return type == "service" ? MessageType::service : MessageType::request;
}

Ptr<Message> messageAbout(const std::string& requestId, const GOClanRequestInfo& request) {
    const auto message = make<Message>();
    message->message = "request_id:" + requestId;
    message->type = "request";
    message->user_id = request.user_id;
    message->chunk_ident = text::tryParseInt(requestId).value_or(0);
    message->date = request.created_at;
    return message;
}

} // namespace

Ptr<GOChat> ChatModel::readUpdate(const Json& serverEvent) {
    const auto update = MergeObjectUtility::asObject<GOChat>(withReadableMessages(serverEvent));
    if (!update || update->rooms.empty()) {
        _log->LogError(LogTag, "empty update");
        return nullptr;
    }
    return update;
}

// One message that cannot be read, such as one dated "yesterday", is left out alone: the room shows the others.
Json ChatModel::withReadableMessages(const Json& serverEvent) const {
    const auto readable = [&](const Json& messages, const std::string& roomId) {
        Json kept = Json::array();
        for (const Json& message : messages.items()) {
            try {
                MergeObjectUtility::asObject<Message>(message);
                kept.add(message);
            } catch (const std::exception& error) {
                _log->LogErrorFormat(LogTag, "Can't read a message of the room '{0}', which is left out: {1}", roomId,
                                     error.what());
            }
        }
        return kept;
    };
    Json event = serverEvent.clone();
    for (const JsonMember& rooms : serverEvent.members()) {
        if (MergeObject::getFieldName(rooms.key) != "rooms") {
            continue;
        }
        Json& roomsOut = *event.find(rooms.key);
        for (const JsonMember& room : rooms.value.members()) {
            Json& roomOut = *roomsOut.find(room.key);
            const std::string roomId(MergeObject::getFieldName(room.key));
            for (const JsonMember& part : room.value.members()) {
                const std::string_view name = MergeObject::getFieldName(part.key);
                if (name == "message" && part.value.isArray()) {
                    roomOut.set(part.key, readable(part.value, roomId));
                } else if (name == "history" && part.value.isArray()) {
                    Json chunks = Json::array();
                    for (const Json& chunk : part.value.items()) {
                        chunks.add(chunk.isArray() ? readable(chunk, roomId) : chunk);
                    }
                    roomOut.set(part.key, chunks);
                }
            }
        }
    }
    return event;
}

void ChatModel::SetMessage(const Ptr<Message>& message, const std::string& roomId, bool isNew) {
    const Ptr<ChatRoom> room = _chat->rooms.at(roomId);
    message->room_id = roomId;
    message->roomType = room->type;
    message->isWriterBanned = room->bans.contains(std::to_string(message->user_id));
    message->isMyNewLabel = message->user_id == _playerState->playerId();
    message->messageType = typeOfMessage(message->type);
    message->canReport = checkReportRights();
    applyChanges(*message);

    const DateTime localTime = _serverTime->convertServerToClientTime(message->date);
    const std::string dayPattern = _localization->localizedOrKey(DateTimeHelper::getKeyMonthName(localTime));
    message->serverDateTime = DateTime::fromUnixSeconds(message->date);
    message->dateTime = localTime;
    message->shortMonthTime = format("{0} {1}", format(dayPattern, localTime.day()), localTime.toString("HH:mm"));

    if (message->messageType == MessageType::service) {
        message->serviceMessage = ChatHelper::getServiceMessage(message->message);
        message->serviceMessage->isPrivate = room->type == RoomType::private_;
    }
    _requestHeroModel->checkRequestMessage(message, isNew);
}

// Every change is applied in the order received, so the latest wins: taking only the first would bring back the text of
// a reported message after the moderators replaced it. The count of reports goes with the status, as the shown item
// takes it, so that a message built again shows what its item showed.
void ChatModel::applyChanges(Message& message) const {
    for (const Ptr<Message>& change : _changedMessages) {
        if (change->room_id != message.room_id || positionOf(*change) != positionOf(message)) {
            continue;
        }
        message.status = change->status;
        message.reports_cnt = change->reports_cnt;
        if (change->status == Status::moderated && !change->message.empty()) {
            message.message = change->message;
        }
    }
}

void ChatModel::updateMessage(const Json& serverEvent) {
    const Ptr<GOChat> update = readUpdate(serverEvent);
    if (!update) {
        return;
    }
    tryNotificationGUI(*update);
    for (const auto& [id, news] : update->rooms) {
        if (const Ptr<ChatRoom> room = _chat->rooms.get(id); room && !news->message.empty()) {
            addMessages(id, *room, news->message);
        }
    }
}

void ChatModel::tryNotificationGUI(const GOChat& update) {
    const auto isFromAnother = [&](const Ptr<Message>& message) {
        return message->user_id != _playerState->playerId();
    };
    List<std::string> badges;
    List<std::int64_t> partners;
    for (const auto& [id, news] : update.rooms) {
        getNewPrivateNotif(id, *news, partners);
        if (!news->message.empty() && isFromAnother(news->message.front())) {
            badges.push_back(id);
        }
    }
    _eventDispatcher->executeEvent(GlobalEventsName::NewMessageNotifGUI, badges);
    _eventDispatcher->executeEventImmediately(GlobalEventsName::NewMessageNotifQueue, partners);
}

/// A private partner who writes is announced once in the life of the model.
void ChatModel::getNewPrivateNotif(const std::string& roomId, const ChatRoom& news, List<std::int64_t>& partners) {
    const Ptr<ChatRoom> room = _chat->rooms.get(roomId);
    if (!room || room->type != RoomType::private_) {
        return;
    }
    const Ptr<Message> letter =
        news.message.find([&](const Ptr<Message>& message) { return message->user_id != _playerState->playerId(); });
    if (letter && letter->user_id != 0 && !_sessionNotifs.contains(letter->user_id)) {
        _sessionNotifs.push_back(letter->user_id);
        partners.push_back(letter->user_id);
    }
}

void ChatModel::addMessages(const std::string& roomId, ChatRoom& room, const Messages& messages) {
    // The room's last position follows what arrives, so that the seen marks and the badges compare against the newest
    // message rather than the one the last "meta" named.
    for (const Ptr<Message>& message : messages) {
        const MessageID last = std::max(lastPositionOf(room), positionOf(*message));
        room.last_history_chunk = last.chunk;
        room.last_history_chunk_ident = last.chunk_ident;
    }
    // Before the first history they come with it. A room that has its history keeps taking them after a later "meta"
    // too: the window asks again only for a room it switches to, so messages held back for the room on screen would
    // never show.
    if (!room.hasHistory) {
        return;
    }

    Messages history = messages;
    for (const Ptr<Message>& message : messages) {
        SetMessage(message, roomId, true);
    }
    history.append(room.actualHistory().filter([&](const auto& held) { return !holdsPositionOf(messages, *held); }));
    room.setActualHistory(std::move(history));
    onMessageAdd(roomId, messages, room.actualHistory().snapshot());
}

void ChatModel::getHistory(const std::string& roomId, bool additionalRequest) {
    _additionalChunkRequest = additionalRequest;
    const Ptr<ChatRoom> room = _chat->rooms.get(roomId);
    if (!room) {
        _log->LogError(LogTag, "Chat service not authorized");
        return;
    }

    // After a "meta" the newest chunk is asked for again rather than the one below the oldest held: the room's last
    // position may have moved past what arrived here (a message left out as unreadable, one said before the room had
    // its history), and asking below the oldest of chunk 1 would answer from the cache and never load it. The answer is
    // merged by position.
    const Messages& history = room->actualHistory();
    const bool wantsNewest = history.empty() || (room->firstLoad && !additionalRequest);
    const int chunk = wantsNewest ? std::max(1, room->last_history_chunk) : history.back()->chunk - 1;
    if (chunk <= 0 || (!wantsNewest && !additionalRequest && onHistoryUpdate)) {
        if (room->type == RoomType::clan) {
            actualizedRequests(*room, false);
        }
        announceHistory(roomId, *room);
    } else if (_requestChunkId.get(roomId) != chunk) {
        _requestChunkId.set(roomId, chunk);
        const auto onAnswer = [this, roomId](const ServerAnswer& answer) {
            if (answer.error) {
                historyFailed(roomId, answer.errorType);
            }
        };
        _server->sendMessage(SMGetHistory(roomId, chunk), bind(this, onAnswer), false, false, ListGiveUpMilliseconds);
    }
}

// A chunk that does not come may be asked for again, or the room would never load. Refused, or given up while the
// connection stays, the room shows what it holds so that its list stops waiting; a lost connection asks again itself.
void ChatModel::historyFailed(const std::string& roomId, const std::string& errorType) {
    _requestChunkId.erase(roomId);
    const Ptr<ChatRoom> room = _chat->rooms.get(roomId);
    if (!room || (errorType == ServerErrorDisconnected && !_server->isServerActive(ServerType::Chat))) {
        return;
    }
    _log->LogErrorFormat(LogTag, "The history of the room '{0}' did not come: {1}", roomId, errorType);
    announceHistory(roomId, *room);
    MessageBoxWindow::showRefusal(errorType);
}

void ChatModel::updateMessagesHistory(const Json& serverEvent) {
    const Ptr<GOChat> update = readUpdate(serverEvent);
    if (!update) {
        return;
    }
    // Every room of the answer is taken, judged by the flag the answer was asked with: stopping at a short chunk would
    // leave the later rooms' chunks marked as asked for, and so never asked again.
    const bool wasAdditional = _additionalChunkRequest;
    for (const auto& [id, answer] : update->rooms) {
        const Ptr<ChatRoom> room = _chat->rooms.get(id);
        if (!room) {
            continue;
        }
        const bool hasChunk = !answer->history.empty();
        addChunk(id, *room, hasChunk ? answer->history.front() : Messages());
        if (hasChunk && answer->history.front().count() < MinNeedMessages && !wasAdditional) {
            getHistory(id, true);
        } else {
            announceHistory(id, *room);
        }
    }
}

/// The chunk may be an older one, or the newest one again, so it is merged by position.
void ChatModel::addChunk(const std::string& roomId, ChatRoom& room, const Messages& chunk) {
    room.firstLoad = false;
    room.hasHistory = true;
    _requestChunkId.erase(roomId);
    if (chunk.empty()) {
        return;
    }

    Messages history = room.actualHistory().filter([&](const auto& held) { return !holdsPositionOf(chunk, *held); });
    // Paging goes on from the oldest message, so whatever lies beyond a missed chunk must be loaded again.
    const int previousChunk = chunk.front()->chunk - 1;
    if (!history.any([&](const Ptr<Message>& held) { return held->chunk == previousChunk; })) {
        history.removeIf([&](const Ptr<Message>& held) { return held->chunk < previousChunk; });
    }
    // The server sends a chunk oldest first; its messages are built from the newest down.
    for (std::ptrdiff_t index = chunk.count(); index-- > 0;) {
        SetMessage(chunk[index], roomId, false);
        history.push_back(chunk[index]);
    }
    history.sort([](const Ptr<Message>& a, const Ptr<Message>& b) { return positionOf(*a) > positionOf(*b); });
    room.setActualHistory(std::move(history));
}

void ChatModel::announceHistory(const std::string& roomId, ChatRoom& room) {
    onHistoryUpdate(roomId, room.actualHistory().snapshot());
}

void ChatModel::reportMessages(const Json& serverEvent) {
    const auto change = MergeObjectUtility::asObject<Message>(serverEvent["parameters"]);
    const auto address = MergeObjectUtility::asObject<MessageAddress>(serverEvent["req"]);
    if (!change || !address) {
        return;
    }
    change->room_id = address->room_id;
    change->chunk = address->chunk;
    change->chunk_ident = address->chunk_ident;
    _changedMessages.push_back(change);

    // The held messages take it too: the list shows them again whole (after the player's own message, on a return to
    // the room), and would bring back what the moderators replaced.
    if (const Ptr<ChatRoom> room = _chat->rooms.get(change->room_id)) {
        for (const Ptr<Message>& message : room->actualHistory()) {
            if (positionOf(*message) == positionOf(*change)) {
                applyChanges(*message);
            }
        }
    }
    _eventDispatcher->executeEventImmediately(GlobalEventsName::ChatMessageUpdate, change);
}

Messages ChatModel::getClanRequests() {
    Messages messages;
    const std::string roomId =
        _chat->rooms.keys().find([](const std::string& id) { return text::contains(id, "clan"); });
    if (roomId.empty() || !ClanGOHelper::isPlayerInClan()) {
        return messages;
    }
    const Ptr<GOClan> clan = ClanGOHelper::playerClan();
    for (const auto& [id, request] : clan->requests) {
        if (request->type == RequestType::clan_hero_exp && request->status == RequestStatus::open) {
            messages.push_back(messageAbout(id, *request));
            SetMessage(messages.back(), roomId, false);
        }
    }
    messages.removeIf([](const Ptr<Message>& message) { return message->messageType == MessageType::none; });
    messages.sort([](const Ptr<Message>& a, const Ptr<Message>& b) { return a->date > b->date; });
    return messages;
}

void ChatModel::requestUpdated(const Payload& parameter) {
    const Ptr<RequestMessage> record = parameter.object<RequestMessage>();
    // A request that the document holds needs nothing more: the document changes only by the server's diffs, and the
    // game model is about to merge its new count.
    if (record && !ClanGOHelper::playerClan()->requests.contains(record->id)) {
        for (const Ptr<ChatRoom>& room : _chat->rooms.values()) {
            actualizedRequests(*room, true);
        }
    }
}

void ChatModel::actualizedRequests(ChatRoom& room, bool isNew) {
    for (const Ptr<Message>& message : room.actualHistory().snapshot()) {
        _requestHeroModel->checkRequestMessage(message, isNew);
    }
}

void ChatModel::clearLongStory() {
    if (!isAnyRooms()) {
        return;
    }
    for (const auto& [id, room] : _chat->rooms) {
        Messages history = room->actualHistory();
        if (history.empty()) {
            continue;
        }
        const int newestChunk = std::max(0, history.front()->chunk);
        history.removeIf([&](const Ptr<Message>& message) { return message->chunk < newestChunk - 1; });
        room->setActualHistory(std::move(history));
        recalcLastSeenMsg(id, *room);
    }
    // One write after all the rooms leaves the same file as one write for each.
    saveStorage();
}

// Where the newest shown message is not the room's last, that last one is hidden and can never be seen: it is counted
// as viewed, or it would keep the room's badge for ever. Not while the newest chunk waits to be asked for again after a
// "meta": what it holds has not been shown yet.
void ChatModel::recalcLastSeenMsg(const std::string& roomId, ChatRoom& room) {
    const Messages& history = room.actualHistory();
    if (const MessageID last = lastPositionOf(room);
        !history.empty() && positionOf(*history.front()) != last && !room.firstLoad) {
        remoteChatStorage()->updateViewedRooms(roomId, last.chunk, last.chunk_ident);
    }
}

// Texts are shown as the server sends them, which moderates them; nothing in the chat masks them on the device.
std::string ChatModel::profanityUpdateMessage(const std::string& text) const {
    return ProfanityFilter::Instance(_localization->currentLocale())->UpdateProfanityString(text);
}

} // namespace tw
