#pragma once

#include "base/Event.h"
#include "base/List.h"
#include "game/server/models/IServerModel.h"

namespace tw {

struct GOChat;
struct Message;
struct RemoteChatStorage;
struct RoomInfo;

/// The rooms of the chat with their histories, and every chat request. On the bus it fires:
///
///     NewMessageNotifGUI        List<std::string>: the rooms in which others have written
///     NewMessageNotifQueue      List<std::int64_t>: private partners to announce, each once
///     DeleleteMessageNotifGUI   the id of a room that is gone
///     SeenMessageNotifGUI       the id of a room that has been read to its end
///     ChangeChatRooms           bool: whether there is any room
///     ChatMessageUpdate         a `MessageAddress` after a report, a `Message` after a change
class IChatModel : public virtual IServerModel {
public:
    /// Newest first.
    using Messages = List<Ptr<Message>>;

    /// Takes the ids of all rooms.
    Event<const List<std::string>&> onRoomsUpdate;
    Event<> onPinnedMsg;
    /// Before the rooms are cleared.
    Event<> onChatConnectionClose;
    Event<> onChatConnected;
    /// (room id, visible history)
    Event<const std::string&, const Messages&> onHistoryUpdate;
    /// (room id, new messages, visible history)
    Event<const std::string&, const Messages&, const Messages&> onMessageAdd;

    virtual bool isActive() const = 0;
    /// To be read, never changed.
    virtual Ptr<GOChat> chat() const = 0;

    /// Loaded at the first call.
    virtual Ptr<RemoteChatStorage> remoteChatStorage() = 0;
    virtual void setRemoteChatStorage(Ptr<RemoteChatStorage> storage) = 0;
    virtual void saveStorage() = 0;

    /// By type, then oldest first.
    virtual List<std::string> getChatRooms() const = 0;
    virtual bool isAnyRooms() const = 0;
    // Both give nothing when there is no such room. User ids are 64-bit, as in the player document and the profile: a
    // 32-bit one would find no room, or another player's, above 2^31.
    virtual Ptr<RoomInfo> getRoomInfoByKey(const std::string& roomId) = 0;
    virtual Ptr<RoomInfo> getRoomInfoByUserID(std::int64_t userId) = 0;
    /// The room comes with the next `onRoomsUpdate`; a refusal, or a connection that is not there, with `onFailed`.
    virtual void createPrivateRoom(const std::string& userId, Action<const std::string&> onFailed = {}) = 0;
    virtual void leavePrivateRoom(const std::string& roomId) = 0;
    virtual void deleteUnknownRoom(const std::string& roomId) = 0;
    virtual void cleareRooms() = 0;

    /// A message that the server refuses is handed back with the refusal's type, so that neither it nor the reason is
    /// lost; one on a connection that goes is sent again by the resume.
    virtual void sendMessage(const std::string& roomId, const std::string& text,
                             Action<const std::string&, const std::string&> onRefused = {}) = 0;
    /// Ends in `onHistoryUpdate`. An additional request loads the chunk before the oldest message.
    virtual void getHistory(const std::string& roomId, bool additionalRequest) = 0;
    /// Trims every room to its newest two chunks.
    virtual void clearLongStory() = 0;
    /// One message for each open request for hero cards.
    virtual Messages getClanRequests() = 0;

    virtual void reportMesage(const std::string& roomId, int chunk, int chunkIdent) = 0;
    /// Whether the player may still report today.
    virtual bool checkReportRights() = 0;
    /// Blocks the room's partner for that many seconds. Both take the type of a refusal.
    virtual void banUser(const std::string& roomId, int duration, Action<const std::string&> onRefused = {}) = 0;
    virtual void unbanUser(const std::string& roomId, Action<const std::string&> onRefused = {}) = 0;
    virtual void unbanUserById(std::int64_t userId) = 0;

    virtual void pinnedMsg(int chunk, int chunkIdent) = 0;
    virtual void unpinnedMsg() = 0;
    virtual std::string getPinnedMsg(const std::string& roomId) const = 0;
};

} // namespace tw
