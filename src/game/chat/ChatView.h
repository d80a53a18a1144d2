#pragma once

#include "game/chat/ChatMessage.h"
#include "game/chat/RemoteChatStorage.h"

namespace tw {

class CarouselChatScroller;
template <class TData>
class ChatCarousel;

/// The chat window's tabs.
enum class ChatType { General, Request };

/// The scrolling list of a room's messages, or of the clan's requests. It advances the seen positions as the player
/// reads. Lists of messages are newest first.
class ChatView : public UiComponent, public ICarouselFactory<Ptr<Message>> {
    TW_CLASS(ChatView, UiComponent);

    using Messages = List<Ptr<Message>>;
    /// Takes a room's id and a position.
    using ReportQuery = Delegate<bool(const std::string&, int, int)>;

    /// The oldest message has come into view.
    Action<> onDataEnd;
    // These go to each new item; see `ChatMessageEnvironment`.
    Action<const std::string&, const ChatMessageEnvironment::RewardReceiver&> onDonateHero;
    Action<const std::string&> onShowInfo;
    Action<const std::string&, int, int> onMessageReport;
    Action<int, int> onPinned;
    RoomType currentRoom = RoomType::global;

    void init(ReportQuery isMyReport) { _getIsMyReportFunc = std::move(isMyReport); }
    Ref<ICarouselItem<Ptr<Message>>> Create(const Ref<RectTransform>& parent) override;

    /// Shows a history. More of the room that is shown already keeps the items and the scroll position.
    void SetHistoryPoolItem(const Messages& messages, ChatType chatType, const std::string& roomId);
    /// Follows `SetHistoryPoolItem` of the part that has been read: once that is laid out, the list takes the whole
    /// history, and with `skipping` scrolls a little towards the unread part.
    void AddUnreadPart(const Messages& messages, bool skipping);
    /// Makes all items anew, at once; the tab makes no difference to it.
    void UpdatePoolItem(const Messages& messages, const std::string& roomId);
    void InsertPoolItems(const Messages& messages);

    /// A request that is over leaves the list.
    void UpdateRequest(const Ptr<RequestMessage>& request);
    void UpdateMessage(const Message& change);
    void UpdateMessage(const MessageAddress& reported);
    /// Takes the report button from every message.
    void UpdateReports();

    void setSeenEmptyHistory(const std::string& roomId);
    void clearOldCarousel();

private:
    /// How a rebuild makes its items; each one destroys the old items. `Gradually` makes them one frame apart (a new
    /// history), `AtOnce` right away (after an update), `InPlace` right away and without moving the scroll position
    /// (after a deletion).
    enum class Rebuild { Gradually, AtOnce, InPlace };

    void whenCreated() override;
    void whenDestroyed() override;

    void InitItems(Rebuild how);
    void destroyItems();
    void updWithUnreadPart();
    Ptr<Message> updateMessageSeenColor();
    Ptr<Message> findMessage(const std::string& roomId, MessageID position) const;
    void updateSeenMessage(const std::string& roomId, int chunk, int chunkIdent);
    void activateContext(int chunk, int chunkIdent);
    void deactivateContextLastMessage();
    bool isMyReport(const Ptr<Message>& message) const;

    Ref<CarouselChatScroller> _scrollRect;
    /// The item template; it must be switched off.
    Ref<ChatMessage> _chatMessage;

    ReportQuery _getIsMyReportFunc;
    Ptr<ChatCarousel<Ptr<Message>>> _carousel;
    Ptr<SharedList<Ptr<Message>>> _data = make<SharedList<Ptr<Message>>>();
    List<Ref<ChatMessage>> _messages;
    /// The message whose menu is open (chunk and index in it); none when no menu is.
    std::optional<MessageID> _openContext;
    std::string _lastRoomId;
    bool _haveUnreadMessage = false;
};

} // namespace tw
