/*
 * Declares the processor fed by the global event bus, with handlers that share one signature so
 * that a single table can hold them all. Chat handling is split into helpers that work on the room
 * list and the stored viewed positions.
 */
#pragma once

#include "game/core/ioc/TheGame.h"
#include "game/notifications/processors/GUINotificationProcessor.h"

namespace tw {

class IChatModel;
class IEventDispatcher;
class IGameModel;
class IQuestsModel;
class ITechTreeModel;
struct ChatRoom;
struct GOChat;
// Being only declared here is enough for getLastMsg to name it as a return type; code that defines
// or calls that method needs the full definition.
struct MessageID;
struct Payload;

/// What the bus tells: the chat rooms with unread messages and new private letters, finished quests, the support
/// desk's unread count, changed global flags and the ship's first cabin that can be fitted out.
class GUINotificationProcessor_Events final : public GUINotificationProcessor {
public:
    GUINotificationProcessor_Events(Ptr<IGUINotificationAggregator> aggregator, Ptr<ILog> log, Ptr<IServer> server,
                                    Ptr<IEventDispatcher> eventDispatcher, Ptr<IChatModel> chatModel,
                                    Ptr<IGameModel> gameModel, Ptr<IQuestsModel> questsModel);

    void Dispose() override;

private:
    using Handler = void (GUINotificationProcessor_Events::*)(const Payload&);
    // Declared without a size, so rows can be added in the source file without touching this
    // header.
    static const std::pair<const char*, Handler> kHandlers[];

    void getNotifOnStartRooms(const Ptr<GOChat>& chat);
    void getNotifOnStartRoom(const Ptr<GOChat>& chat, const std::string& roomId);
    static MessageID getLastMsg(ChatRoom& room);
    void changeChatNotificationItems(const List<std::string>& rooms);
    void removeChatNotification(const std::string& roomId);

    // Every method from here down has the Handler signature, even where the payload is ignored; a
    // different parameter list would not fit the table.
    void notifyQuestFinished(const Payload& questId);
    void onUpdateSupportDeskNotificationCount(const Payload& count);
    void onGlobalFlagsUpdated(const Payload&);
    void notifyStartShip(const Payload& flag);
    void onNewMessages(const Payload& rooms);
    void onRemoveChatNotification(const Payload& roomId);
    void seenChatNotification(const Payload& roomId);
    void onPrivateMessageSend(const Payload& senders);

    Ptr<IEventDispatcher> _eventDispatcher;
    Ptr<IChatModel> _chatModel;
    Ptr<IGameModel> _gameModel;
    Ptr<IQuestsModel> _questsModel;
    // Injected lazily and not passed to the constructor, unlike the members above; notifyStartShip
    // is its one user.
    LazyInjection<ITechTreeModel> _techTreeModel;
};

} // namespace tw
