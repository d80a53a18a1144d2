#pragma once

#include "base/List.h"
#include "base/Record.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/chat/Message.h"

#include <cstdint>

namespace tw {

class ChatWindow;
class IChatModel;
class IDisposable;
class IEventDispatcher;
class IGUIManager;
class IGlobalBuffer;
class IPlayerState;
class IRequestHeroModel;
class IServerTime;
class IStat;
class IUsersLibrary;
class Payload;
struct RoomInfo;

/// Runs one opening of the chat window: picks the room to show, loads its history, and passes what the player does
/// (write, report, mute a room, block the partner, leave a private room, pin) to the chat model. Nobody keeps the
/// presenter: the window's and the model's bindings hold it until the window is destroyed.
/// Muted rooms are kept in the device chat storage alone; no second record of ignored rooms is made, as nothing would
/// fill or read it.
class ChatPresenter : public virtual Object {
public:
    /// The reasons of the statistics event "chat_flow"; their names are sent.
    enum class ChatStatReasone {
        message_send,
        message_report,
        channel_mute,
        channel_unmute,
        user_block,
        user_unblock,
        channel_enter,
        channel_leave
    };

    ChatPresenter(Ptr<IChatModel> chatModel, Ptr<IGUIManager> guiManager, Ptr<IEventDispatcher> eventDispatcher,
                  Ptr<IServerTime> serverTime);

    void showChat();
    /// Opens the private room with that player, asking for one first when there is none.
    void showPrivateRoom(std::int64_t userId);

    const Ref<ChatWindow>& window() const { return _chatWindow; }

private:
    void activate();
    void roomsUpdated(const List<std::string>& roomIds);
    void roomsArrivedForPrivate(const List<std::string>& roomIds);
    void privateRoomRefused(const std::string& error);
    Action<const std::string&> blockRefusal(const std::string& roomId, bool blocked);
    void buildRoomsMenu(const List<std::string>& roomIds);
    std::string chooseRoom(const List<Ptr<RoomInfo>>& rooms) const;
    void channelChange(const std::string& roomId, RoomType type);
    void historyUpdated(const std::string& roomId, const List<Ptr<Message>>& messages);
    void messagesAdded(const std::string& roomId, const List<Ptr<Message>>& added, const List<Ptr<Message>>& all);
    void messageChanged(const Payload& change);
    void pinnedChanged();
    void requestChanged(const Payload& request);
    void recountRequests(bool initial);
    void applyRequestCooldown();
    void connectionLost();
    void connectionBack();

    void sendMessage(const std::string& text);
    void reportMessage(const std::string& roomId, int chunk, int chunkIdent);
    void muteChannel(const std::string& roomId);
    void mutePlayer(int duration);
    void unmutePlayer();
    void leaveChannel(const std::string& roomId);
    bool isMyReport(const std::string& roomId, int chunk, int chunkIdent) const;

    void sendStatMessage(ChatStatReasone reason, std::int64_t value = 0);
    void shutdown();

    Ptr<IChatModel> _chatModel;
    Ptr<IGUIManager> _guiManager;
    Ptr<IEventDispatcher> _eventDispatcher;
    Ptr<IServerTime> _serverTime;
    LazyInjection<IGlobalBuffer> _globalBuffer;
    LazyInjection<IStat> _stat;
    LazyInjection<IRequestHeroModel> _requestModel;
    LazyInjection<IPlayerState> _playerState;
    LazyInjection<IUsersLibrary> _usersLibrary;

    RoomType _currentRoomType = RoomType::none;
    std::string _currentRoomId;
    std::string _privateRoomUserId;
    int _lastIndex = -1;
    bool _fromReboot = false;
    Ref<ChatWindow> _chatWindow;
    Ptr<IDisposable> _messageListener;
    Ptr<IDisposable> _requestRefreshListener;
    Ptr<IDisposable> _requestAddedListener;
};
TW_ENUM(ChatPresenter::ChatStatReasone);

} // namespace tw
