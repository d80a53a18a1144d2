/*
 * Offers the chat to the rest of the game through IChatModel, on top of the message routing of
 * ServerModel. Public calls that act on the server return nothing; their effect arrives later,
 * through a private handler that changes _chat, or through a callback. The two sources share
 * _chat, the storage and the record of chunks asked for, so a change to how one of them uses these
 * must be checked against the other.
 */
#pragma once

#include "game/chat/IChatModel.h"
#include "game/chat/RemoteChatStorage.h"
#include "game/core/events/Disposables.h"
#include "game/core/ioc/TheGame.h"
#include "game/server/models/ServerModel.h"

namespace tw {

class IEventDispatcher;
class IGameModel;
class ILocalization;
class IPlayerState;
class IRequestHeroModel;
class IServerTime;
class Payload;
struct ChatRoom;

/// ChatModel.cpp holds the rooms and the plain requests, ChatModelHistory.cpp the messages. It is built before the game
/// model, and so reaches whatever depends on that only lazily.
class ChatModel : public ServerModel, public IChatModel {
public:
    static constexpr char LogTag[] = "ChatModel";
    static constexpr char RemoteChatDataFile[] = "storage_chat";
    /// A first chunk with fewer messages is followed by one more.
    static constexpr int MinNeedMessages = 10;

    ChatModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IServerTime> serverTime, Ptr<IEventDispatcher> eventDispatcher);
    // Ends the event subscriptions as well as the routing, so the model no longer reacts to
    // connections or requests afterwards.
    void Dispose() override;

    bool isActive() const override;
    Ptr<GOChat> chat() const override;
    // Not const, because the first call loads the storage or creates it.
    Ptr<RemoteChatStorage> remoteChatStorage() override;
    void setRemoteChatStorage(Ptr<RemoteChatStorage> storage) override;
    void saveStorage() override;
    List<std::string> getChatRooms() const override;
    bool isAnyRooms() const override;
    Ptr<RoomInfo> getRoomInfoByKey(const std::string& roomId) override;
    Ptr<RoomInfo> getRoomInfoByUserID(std::int64_t userId) override;
    // onFailed takes the error type.
    void createPrivateRoom(const std::string& userId, Action<const std::string&> onFailed = {}) override;
    void leavePrivateRoom(const std::string& roomId) override;
    void deleteUnknownRoom(const std::string& roomId) override;
    void cleareRooms() override;
    // onRefused takes the text and then the error type. Blank text is dropped without a request
    // and without calling it.
    void sendMessage(const std::string& roomId, const std::string& text,
                     Action<const std::string&, const std::string&> onRefused = {}) override;
    void getHistory(const std::string& roomId, bool additionalRequest) override;
    void clearLongStory() override;
    Messages getClanRequests() override;
    void reportMesage(const std::string& roomId, int chunk, int chunkIdent) override;
    // May reset the day's count in the storage, hence not const.
    bool checkReportRights() override;
    void banUser(const std::string& roomId, int duration, Action<const std::string&> onRefused = {}) override;
    void unbanUser(const std::string& roomId, Action<const std::string&> onRefused = {}) override;
    void unbanUserById(std::int64_t userId) override;
    void pinnedMsg(int chunk, int chunkIdent) override;
    void unpinnedMsg() override;
    std::string getPinnedMsg(const std::string& roomId) const override;
    /// The text with the bad words of the current language masked.
    std::string profanityUpdateMessage(const std::string& text) const;

private:
    // Both connection handlers hear of every server type and act on the chat's alone.
    void serverConnected(ServerType type);
    void serverConnectionClosed(ServerType type);
    void mergeChatMeta(const Json& serverEvent);
    // Expects the keys held before the merge, and must run after null rooms have been erased.
    void dropStaleBadges(const List<std::string>& formerRooms);
    void applyDefaultMutes();
    void chanhePinned(const Json& serverEvent);
    std::string friendIdOf(const ChatRoom& room) const;
    std::int64_t getFriendId(const std::string& roomId) const;

    void updateMessage(const Json& serverEvent);
    void tryNotificationGUI(const GOChat& update);
    void getNewPrivateNotif(const std::string& roomId, const ChatRoom& news, List<std::int64_t>& partners);
    void addMessages(const std::string& roomId, ChatRoom& room, const Messages& messages);
    void updateMessagesHistory(const Json& serverEvent);
    void addChunk(const std::string& roomId, ChatRoom& room, const Messages& chunk);
    void announceHistory(const std::string& roomId, ChatRoom& room);
    void historyFailed(const std::string& roomId, const std::string& errorType);
    void reportMessages(const Json& serverEvent);
    void requestUpdated(const Payload& parameter);
    void actualizedRequests(ChatRoom& room, bool isNew);
    Ptr<GOChat> readUpdate(const Json& serverEvent);
    Json withReadableMessages(const Json& serverEvent) const;
    bool followsThePlayersState() const override { return false; }
    void SetMessage(const Ptr<Message>& message, const std::string& roomId, bool isNew);
    void applyChanges(Message& message) const;
    void recalcLastSeenMsg(const std::string& roomId, ChatRoom& room);

    // The chunk and the index together form a position; comparing the chunk alone would take a
    // room with newer messages in the same chunk for a read one.
    static MessageID lastPositionOf(const ChatRoom& room);

    // Supplies the day for the report limit, so changing the device's date is not what the count
    // goes by.
    Ptr<IServerTime> _serverTime;
    Ptr<IEventDispatcher> _eventDispatcher;
    // The lazy members are looked up when first used, not in the constructor, which therefore must
    // not touch them.
    LazyInjection<IPlayerState> _playerState;
    LazyInjection<IGameModel> _gameModel;
    LazyInjection<ILocalization> _localization;
    LazyInjection<IRequestHeroModel> _requestHeroModel;
    // Holds the listener on the event dispatcher; the connection handlers are not in it and are
    // removed from the server separately.
    Disposables _subscriptions;

    // Set in the constructor, so chat() has an object to return before the first connection.
    Ptr<GOChat> _chat;
    // Null until first asked for; read it through remoteChatStorage().
    Ptr<RemoteChatStorage> _remoteChatStorage;
    /// Oldest first; kept for the messages that are loaded later.
    Messages _changedMessages;
    /// The private partners who have been announced.
    List<std::int64_t> _sessionNotifs;
    /// By room: the chunk that has been asked for and has not arrived.
    StringMap<int> _requestChunkId;
    bool _additionalChunkRequest = false;
};

} // namespace tw
