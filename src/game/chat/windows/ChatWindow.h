#pragma once

#include "game/chat/ChatView.h"
#include "game/data/chat/ChatRoom.h"
#include "game/gui/core/SimpleWarningWindow.h"
#include "game/gui/core/views/GUIDialog.h"

#include <array>

namespace tw {

class Button;
class CanvasGroup;
class ChatToggle;
class CustomKeyboard;
class InputField;
class PinnedMessage;
class RectTransform;
class ScrollRect;
class Sprite;
class Text;
class TimerRound;

/// The chat: a tab per room, the room's messages, its pinned message and the line to write in. It holds no chat
/// logic; the presenter answers its events. The field's keyboard sends when it is done; a template with a keyboard
/// panel opens that panel from the write button, and the panel's send button sends too.
class ChatWindow : public GUIDialog {
    TW_CLASS(ChatWindow, GUIDialog);

    /// How long a block lasts when the settings say nothing.
    static constexpr int DefaultMute = 7200;

    using Messages = List<Ptr<Message>>;

    Event<> onMessagesStartReached;
    Event<const std::string&, RoomType> onChannelChange;
    Event<const std::string&> onMuteChannel;
    Event<const std::string&> onLeaveChannel;
    Event<const std::string&, int, int> onMessageReport;
    Event<int> onMutePlayer;
    Event<> onUnMutePlayer;
    Event<const std::string&> onSendMessage;
    Event<> onDisableChat;
    Event<int, int> onPinned;
    Event<> onUnpinned;
    // The clan's requests for hero cards
    Event<> onRequestsTabShow;
    Event<> onRequestClick;
    /// Takes a request's id.
    Event<const std::string&> onDonatorsClick;
    Event<const std::string&, const ChatMessageEnvironment::RewardReceiver&> onDonateHero;

    void init(ChatView::ReportQuery isMyReport);
    /// Drops every handler that `owner` bound.
    void unbindAll(const Object* owner);

    void setAvailableRooms(const List<Ptr<RoomInfo>>& rooms, const std::string& activeRoom, bool fromReboot);
    void destroyOldRooms(const List<Ptr<RoomInfo>>& rooms);
    void setPinnedMsg(const std::string& text);

    void setHistory(const Messages& messages, const Messages& readMessages, bool isSkiping);
    void addNewMessages(const Messages& messages);
    void setNewMessages(const Messages& messages);
    void updateMessage(const Message& change);
    void updateMessage(const MessageAddress& reported);
    void updateReportMessage();

    void updateRequest(const Ptr<RequestMessage>& request);
    /// Shows the list of requests, filled with these.
    void setRequestsMessage(const Messages& requests);
    void updateRequestsCount(int count, bool initial);
    /// Whether the player has a hero whose cards may be asked for.
    void setRequestStatus(bool avalible);
    /// When the player may ask again, in server seconds; 0 or less when he may now.
    void lockBtnOnCooldown(std::int64_t cooldownTime);

    void setLoading(bool isLoad, bool showMessage);
    void showChatTrouble(bool isTrouble);
    void showChatEmpty();
    /// Puts an unsent line back into the empty input field.
    void restoreDraft(const std::string& text);
    /// How the room's tab and the block button show its partner.
    void showBlocked(const std::string& roomId, bool blocked);

    const std::string& currentChannel() const { return _currentChannel; }
    const List<Ref<ChatToggle>>& rooms() const { return _roomsMenu; }
    const Ref<ChatView>& chatView() const { return _chatView; }
    const Ref<ChatView>& requestView() const { return _requestView; }
    ChatType currentType() const { return _currentType; }

protected:
    void whenCreated() override;
    void whenDestroyed() override;
    void closeImpl() override;
    void frameUpdate() override;

private:
    void activateAnotherChannel(RoomType type, const std::string& channelId, const Ptr<BanInfo>& banInfo);
    Ref<ChatToggle> currentTab() const;
    void measure(const Messages& messages);
    void hideEmptyNotice(const Messages& messages);
    void showStatus(const std::string& state);
    void isRoomBan(const Ptr<BanInfo>& ban);
    void changeActiveBtnsState(bool active);
    std::array<Ref<Button>, 5> actionButtons() const;
    void showButtonSprites();
    void reorderTabs();
    void messageHeightChanged(float height);
    void showGeneral();
    void showRequests();
    /// A hidden list stays laid out and filled, so that it comes back at once; it only takes no touch.
    static void showGroup(const Ref<CanvasGroup>& group, bool shown);
    void emptyLists();
    void requestClick();
    void wireList(const Ref<ChatView>& list);

    void onMuteChannelClick();
    void onMutePlayerClick();
    void block(int duration);
    static SimpleWarningWindow::Params warningParameters(Action<> onOK);
    void onLeaveClick();
    void writeMessage();
    void openKeyboard();
    /// A lost connection or a ban also puts the keyboard away.
    void allowWriting(bool allowed);
    void hideKeyboard();
    void lockedWriteClicked();

    Ref<ChatView> _chatView;
    Ref<CanvasGroup> _chatGroup;
    Ref<RectTransform> _rectScroll;
    Ref<Text> _troubleMsg;
    Ref<InputField> _messageInput;
    Ref<Text> _sampleText;
    Ref<Button> _muteChanelBtn;
    Ref<Text> _muteChanelText;
    Ref<Button> _mutePlayerBtn;
    Ref<Text> _mutePlayerText;
    Ref<Button> _leaveBtn;
    Ref<Button> _writeMessageBtn;
    Ref<PinnedMessage> _pinnedMessage;
    Ref<SceneObject> _loadingRooms;
    Ref<RectTransform> _roomsGO;
    Ref<ChatToggle> _roomGO;
    Ref<ChatView> _requestView;
    Ref<CanvasGroup> _requestGroup;
    Ref<Button> _requestBtn;
    Ref<Text> _requestLabel;
    Ref<Button> _chatFilterGeneral;
    Ref<Button> _chatFilterRequests;
    Ref<Text> _requestsCount;
    Ref<TimerRound> _cooldownTimer;
    Ref<ScrollRect> _menuScroll;
    /// Optional.
    Ref<CustomKeyboard> _customKeyb;

    std::string _currentChannel;
    ChatType _currentType = ChatType::General;
    RoomType _currentRoomType = RoomType::none;
    bool _requestAvalible = false;
    bool _requestCoolDown = false;
    std::int64_t _cooldownEnd = 0;
    int _reqCount = 0;
    List<Ref<ChatToggle>> _roomsMenu;
    bool _currentChMuteState = false;
    bool _curretPrivateMuteState = false;
    bool _canAddMessage = true;
    bool _buttonsActive = true;
    bool _messageEmpty = false;
    bool _onScrolling = false;
    float _scrollHeight = 0;
    Ptr<BanInfo> _currentBan;
    bool _writeLocked = false;
    /// The sprites the template gives the action buttons, in the order of actionButtons().
    List<Ptr<Sprite>> _ownSprites;
    Ref<SimpleWarningWindow> _leaveWarning;
    Ref<SimpleWarningWindow> _lockUserWarning;
    ChatView::ReportQuery _getIsMyReportFunc;
};

} // namespace tw
