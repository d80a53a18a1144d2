/*
 * Listens to the global event bus and translates its payloads into badges and toasts. One table
 * pairs event names with handlers, and both the constructor and Dispose walk it, so subscribing
 * and unsubscribing stay in step. Chat takes the most work: at construction every room's last
 * message is compared with the viewed position in the remote storage, and later events add or
 * remove room ids in the same Chat list. Quests, support, flags and ship upgrades each have a
 * short handler of their own.
 */
#include "game/notifications/processors/GUINotificationProcessor_Events.h"

#include "game/chat/ChatHelper.h"
#include "game/chat/IChatModel.h"
#include "game/chat/RemoteChatStorage.h"
#include "game/core/Payload.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/data/chat/ChatRoom.h"
#include "game/data/chat/Message.h"
#include "game/data/quests/IQuestsModel.h"
#include "game/data/ships/ITechTreeModel.h"

namespace tw {
namespace {

using enum NotificationType;
using Ids = IGUINotificationAggregator::Ids;

constexpr char kDivisionRoom[] = "division";
constexpr char kTechTreeLock[] = "tech_tree_lock";
constexpr char kShipUpgradeId[] = "shipUpgrade";
constexpr char kNoUnread[] = "0";

// Yields an empty string when the payload holds some other type, so handlers need no type check of
// their own.
std::string textOf(const Payload& payload) {
    if (const std::string* text = payload.find<std::string>()) {
        return *text;
    }
    return {};
}

} // namespace

// An event may appear more than once: GlobalFlagsChanged has two rows, and each handler gets its
// own subscription. A new handler needs only a row here to be both added and removed.
const std::pair<const char*, GUINotificationProcessor_Events::Handler> GUINotificationProcessor_Events::kHandlers[] = {
    {GlobalEventsName::QuestFinished, &GUINotificationProcessor_Events::notifyQuestFinished},
    // The name that the support desk announces its unread count under.
    {GlobalEventsName::HelpshiftNotificationUpdate,
     &GUINotificationProcessor_Events::onUpdateSupportDeskNotificationCount},
    {GlobalEventsName::GlobalFlagsChanged, &GUINotificationProcessor_Events::onGlobalFlagsUpdated},
    {GlobalEventsName::GlobalFlagsChanged, &GUINotificationProcessor_Events::notifyStartShip},
    {GlobalEventsName::NewMessageNotifGUI, &GUINotificationProcessor_Events::onNewMessages},
    {GlobalEventsName::DeleleteMessageNotifGUI, &GUINotificationProcessor_Events::onRemoveChatNotification},
    {GlobalEventsName::SeenMessageNotifGUI, &GUINotificationProcessor_Events::seenChatNotification},
    {GlobalEventsName::NewMessageNotifQueue, &GUINotificationProcessor_Events::onPrivateMessageSend},
};

GUINotificationProcessor_Events::GUINotificationProcessor_Events(Ptr<IGUINotificationAggregator> aggregator,
                                                                 Ptr<ILog> log, Ptr<IServer> server,
                                                                 Ptr<IEventDispatcher> eventDispatcher,
                                                                 Ptr<IChatModel> chatModel, Ptr<IGameModel> gameModel,
                                                                 Ptr<IQuestsModel> questsModel)
    : GUINotificationProcessor(std::move(aggregator), std::move(log), std::move(server)),
      _eventDispatcher(std::move(eventDispatcher)),
      _chatModel(std::move(chatModel)),
      _gameModel(std::move(gameModel)),
      _questsModel(std::move(questsModel)) {
    for (const auto& [event, handler] : kHandlers) {
        _eventDispatcher->addEventListener(event, bind(this, handler));
    }
    // Brings the badges in line with rooms that were loaded before the listeners existed; a null
    // chat is accepted.
    getNotifOnStartRooms(_chatModel->chat());
}

void GUINotificationProcessor_Events::Dispose() {
    GUINotificationProcessor::Dispose();
    for (const auto& [event, handler] : kHandlers) {
        // The handler is bound afresh here, so removal depends on the dispatcher matching it to
        // the one added earlier by object and method, not by identity.
        _eventDispatcher->removeEventListener(event, bind(this, handler));
    }
}

void GUINotificationProcessor_Events::getNotifOnStartRooms(const Ptr<GOChat>& chat) {
    // Reset ahead of the early return, so positions from an earlier chat do not linger even when
    // there are no rooms.
    ChatHelper::lastSeenMessages() = {};
    if (!chat || chat->rooms.empty()) {
        return;
    }
    // Walks a copy, since removeChatNotification alters the aggregator's list during the loop.
    for (const std::string& id : Ids(_guiNotificationAggregator->notificationsForType(Chat))) {
        if (!chat->rooms.contains(id)) {
            removeChatNotification(id);
        }
    }
    for (const std::string& roomId : chat->rooms.keys()) {
        getNotifOnStartRoom(chat, roomId);
    }
}

/// A room is unread while its last message lies beyond the last one that the player has looked at.
void GUINotificationProcessor_Events::getNotifOnStartRoom(const Ptr<GOChat>& chat, const std::string& roomId) {
    const Ptr<ChatRoom> room = chat->rooms.get(roomId);
    if (!room) {
        return;
    }
    const Ptr<RemoteChatStorage> storage = _chatModel->remoteChatStorage();
    // Seeds the shared map that seenChatNotification later reads when it writes a viewed position
    // back to the storage.
    ChatHelper::lastSeenMessages().set(roomId, storage->getViewedRooms(roomId));
    const MessageID last = getLastMsg(*room);
    Ids unread;
    // An empty room is settled first, as it has nothing to read. Otherwise a room with no stored
    // position is unread, and one whose stored position equals the last message is read, because
    // the comparison is strict.
    if (last == kEmptyRoomPosition) {
        removeChatNotification(roomId);
    } else if (const MessageID* viewed = storage->viewedRooms.find(roomId); !viewed || *viewed < last) {
        unread.push_back(roomId);
    }
    // Stored positions can outlive their rooms, for example after the player leaves one; these are
    // dropped together with their badges.
    for (const std::string& stored : storage->viewedRooms.keys()) {
        if (!chat->rooms.contains(stored)) {
            removeChatNotification(stored);
        }
    }
    changeChatNotificationItems(unread);
}

// Starts from the position recorded on the room, but loaded messages replace it entirely. The
// maximum is searched for, so the history need not be sorted: idents 7, 9 and 8 in chunk 3 give
// {3, 9}.
MessageID GUINotificationProcessor_Events::getLastMsg(ChatRoom& room) {
    MessageID last{room.last_history_chunk, room.last_history_chunk_ident};
    if (!room.history.empty() && !room.actualHistory().empty()) {
        last = {room.actualHistory().front()->chunk, room.actualHistory().front()->chunk_ident};
        for (const Ptr<Message>& message : room.actualHistory()) {
            last = std::max(last, MessageID{message->chunk, message->chunk_ident});
        }
    }
    return last;
}

// Adds rooms to the badge and never takes any away. Muted rooms are skipped, and so are repeats,
// since the check runs against the growing list: with "a" already shown, the input "a", "b", "b"
// gives "a", "b".
void GUINotificationProcessor_Events::changeChatNotificationItems(const List<std::string>& rooms) {
    Ids ids = _guiNotificationAggregator->notificationsForType(Chat);
    const Ptr<RemoteChatStorage> storage = _chatModel->remoteChatStorage();
    for (const std::string& room : rooms) {
        if (!storage->isRoomOnMute(room) && !ids.contains(room)) {
            ids.push_back(room);
        }
    }
    _guiNotificationAggregator->notificationsForType(Chat, ids);
}

void GUINotificationProcessor_Events::removeChatNotification(const std::string& roomId) {
    // The viewed position goes too, unlike in seenChatNotification. If the room comes back with
    // messages and no stored position, the start check counts it as unread.
    _chatModel->remoteChatStorage()->deleteViewesRooms(roomId);
    // The bare id stands for a whole family: every shown id that contains "division" is removed,
    // so "division_12" would go as well. Any other id removes just itself.
    if (roomId == kDivisionRoom) {
        for (const std::string& id : Ids(_guiNotificationAggregator->notificationsForType(Chat))) {
            if (id.find(kDivisionRoom) != std::string::npos) {
                _guiNotificationAggregator->removeNotification(Chat, id);
            }
        }
    }
    _guiNotificationAggregator->removeNotification(Chat, roomId);
}

void GUINotificationProcessor_Events::onRemoveChatNotification(const Payload& roomId) {
    removeChatNotification(textOf(roomId));
}

void GUINotificationProcessor_Events::seenChatNotification(const Payload& payload) {
    const std::string roomId = textOf(payload);
    // With no remembered position the storage is left alone, but the badge is still removed.
    if (const MessageID* seen = ChatHelper::lastSeenMessages().find(roomId)) {
        _chatModel->remoteChatStorage()->updateViewedRooms(roomId, seen->chunk, seen->chunk_ident);
    }
    _guiNotificationAggregator->removeNotification(Chat, roomId);
}

void GUINotificationProcessor_Events::onNewMessages(const Payload& rooms) {
    const List<std::string>* ids = rooms.find<List<std::string>>();
    // A payload of another type acts as an empty list, which writes the current ids back
    // unchanged.
    changeChatNotificationItems(ids ? *ids : List<std::string>());
}

void GUINotificationProcessor_Events::onPrivateMessageSend(const Payload& senders) {
    if (const List<std::int64_t>* users = senders.find<List<std::int64_t>>()) {
        for (const std::int64_t user : *users) {
            // Each sender gets a separate toast, with the user id in decimal as its id.
            toast(NotificationQueueItemData::Type::PrivateMessage, std::to_string(user));
        }
    }
}

/// A daily reward counts as one even when it is an achievement.
void GUINotificationProcessor_Events::notifyQuestFinished(const Payload& payload) {
    const std::string questId = textOf(payload);
    const Ptr<QuestWrapper> quest = _questsModel->wrapQuest(questId);
    // Quests that cannot be found, have no template or lack the interface_show tag finish
    // silently.
    if (!quest || !quest->template_ || !quest->template_->hasTag(QuestTags::interface_show)) {
        return;
    }
    // The fallback for whatever is neither a daily reward nor a SimpleQuest. The tag is tested
    // first, so a SimpleQuest tagged daily_reward becomes DailyRewardClaim.
    NotificationType type = AchievementFinished;
    if (quest->template_->hasTag(QuestTags::daily_reward)) {
        type = DailyRewardClaim;
    } else if (quest->type() == QuestType::SimpleQuest) {
        type = QuestFinished;
    }
    _guiNotificationAggregator->notifyUpdated(type, questId);
    // A finished quest must not go on being announced as new; the other two types leave the
    // QuestNew list untouched.
    if (type == QuestFinished) {
        _guiNotificationAggregator->removeNotification(QuestNew, questId);
    }
}

void GUINotificationProcessor_Events::onUpdateSupportDeskNotificationCount(const Payload& payload) {
    const std::string count = textOf(payload);
    // The count itself serves as the single id, so going from "2" to "3" replaces the list instead
    // of growing it, and "0" empties it.
    _guiNotificationAggregator->notificationsForType(SocialSupportDesk, count == kNoUnread ? Ids() : Ids{count});
}

void GUINotificationProcessor_Events::onGlobalFlagsUpdated(const Payload&) {
    _guiNotificationAggregator->notifyUpdated();
}

void GUINotificationProcessor_Events::notifyStartShip(const Payload& flag) {
    // The flag is compared first, so the tech tree model is asked only when this particular flag
    // changes.
    if (textOf(flag) == kTechTreeLock && _techTreeModel->isSendNotif()) {
        _guiNotificationAggregator->notificationsForType(ShipUpgrade, {kShipUpgradeId});
    }
}

} // namespace tw
