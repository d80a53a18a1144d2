/*
 * Shows the chat rooms as tabs, the open room's messages, the clan's hero requests and the action
 * buttons, and turns taps into events that an outside owner answers. Rooms come in through
 * setAvailableRooms; the tab switched on there leads to activateAnotherChannel, which raises
 * onChannelChange, and the history and new messages are then handed back by calls on the window.
 * Button looks and the right to write are worked out from a few shared flags: buttons active, ban,
 * cooldown and request availability. Messages are measured before they reach either list.
 */
#include "game/chat/windows/ChatWindow.h"

#include "base/Fields.h"
#include "engine/input/OnScreenKeyboard.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "game/chat/ChatHelper.h"
#include "game/chat/windows/ChatToggle.h"
#include "game/chat/windows/PinnedMessage.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/catalogue/ClanSettings.h"
#include "game/core/log/ILog.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/gui/controls/text/CustomKeyboard.h"
#include "game/gui/controls/timers/TimerRound.h"
#include "game/gui/controls/tooltip/Tooltip.h"
#include "game/gui/core/SimpleWarningWindow.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/server/IServerTime.h"

#include <algorithm>

namespace tw {

// The custom keyboard is the one optional member: hideKeyboard and writeMessage test it before
// use, and without it the player types through the plain input field.
TW_TABLE(ChatWindow) {
    TW_MEMBERS(_chatView, _chatGroup, _rectScroll, _troubleMsg, _messageInput, _sampleText, _muteChanelBtn,
               _muteChanelText, _mutePlayerBtn, _mutePlayerText, _leaveBtn, _writeMessageBtn, _pinnedMessage,
               _loadingRooms, _roomsGO, _roomGO, _requestView, _requestGroup, _requestBtn, _requestLabel,
               _chatFilterGeneral, _chatFilterRequests, _requestsCount, _cooldownTimer, _menuScroll);
    TW_OPTIONAL(_customKeyb);
}

namespace {

constexpr char LogTag[] = "ChatWindow";
constexpr char UnavailableTooltip[] = "chat_unavailable";
constexpr char RequestAvalibleBtnLoc[] = "clans/clan_window/chat/button/hero_request";
constexpr char RequestUnableHoverLoc[] = "hero_request_unable";
constexpr char RequestCooldownBtnLoc[] = "dialog/general/button/restarting";
/// The ban's tooltip, with the time it has left.
constexpr char BanTimedPath[] = "timed";
/// A room muted on the device goes after every room that is not.
constexpr int MutedOrder = 100;
/// Places in ChatWindow::actionButtons().
constexpr std::size_t WriteButton = 0;
constexpr std::size_t RequestButton = 4;

// The type's number gives the place, so a room of type value 2 sorts at 2 and, once muted, at 102.
// This holds while type values stay below MutedOrder.
int orderOf(const RoomInfo& room) {
    return int(room.type) + (room.isIgnore ? MutedOrder : 0);
}

/// The rooms with a mute button; a private room has the block button instead.
bool canMuteRoom(RoomType type) {
    return type == RoomType::global || type == RoomType::region || type == RoomType::clan || type == RoomType::noob;
}

// A setting of zero or less counts as not configured and gives the default length.
int banDuration(int setting) {
    return setting > 0 ? setting : ChatWindow::DefaultMute;
}

} // namespace

void ChatWindow::whenCreated() {
    GUIDialog::whenCreated();
    _troubleMsg->object()->setActive(false);
    _roomGO->object()->setActive(false);
    // The full height is taken before the pinned message can report a size, because
    // messageHeightChanged subtracts every pin height from this value.
    _scrollHeight = _rectScroll->size().y;
    _pinnedMessage->onChangeMessageHeight += bind(this, &ChatWindow::messageHeightChanged);
    _pinnedMessage->onUnpinned += bind(this, [this] { onUnpinned(); });
    _pinnedMessage->setInactiveState();
    _muteChanelBtn->onClick += bind(this, &ChatWindow::onMuteChannelClick);
    _mutePlayerBtn->onClick += bind(this, &ChatWindow::onMutePlayerClick);
    _leaveBtn->onClick += bind(this, &ChatWindow::onLeaveClick);
    _writeMessageBtn->onClick += bind(this, &ChatWindow::writeMessage);
    // The sprites are saved in the order of actionButtons, before showButtonSprites replaces any
    // of them. Until all five are here that method returns without drawing.
    for (const Ref<Button>& button : actionButtons()) {
        _ownSprites.push_back(button->targetGraphic().as<Image>()->sprite());
    }

    // The flag goes up before the event, so a history handed over during the call already takes
    // the scrolling branch of setHistory.
    _chatView->onDataEnd = bind(this, [this] {
        if (onMessagesStartReached) {
            _onScrolling = true;
            onMessagesStartReached();
        }
    });
    _chatView->onMessageReport =
        bind(this, [this](const std::string& roomId, int chunk, int ident) { onMessageReport(roomId, chunk, ident); });
    _chatView->onPinned = bind(this, [this](int chunk, int ident) { onPinned(chunk, ident); });
    wireList(_chatView);
    wireList(_requestView);
    _requestBtn->onClick += bind(this, &ChatWindow::requestClick);
    _chatFilterGeneral->onClick += bind(this, &ChatWindow::showGeneral);
    _chatFilterRequests->onClick += bind(this, &ChatWindow::showRequests);
    showGroup(_requestGroup, false);
    _cooldownTimer->object()->setActive(false);
    hideKeyboard();
}

// Donations and donor lists work the same in both lists, so they are wired here once; reports and
// pins are wired for the message list alone.
void ChatWindow::wireList(const Ref<ChatView>& list) {
    list->onDonateHero = bind(this, [this](const std::string& id, const ChatMessageEnvironment::RewardReceiver& done) {
        onDonateHero(id, done);
    });
    list->onShowInfo = bind(this, [this](const std::string& id) { onDonatorsClick(id); });
}

void ChatWindow::whenDestroyed() {
    _pinnedMessage->onChangeMessageHeight.removeAll(this);
    _pinnedMessage->onUnpinned.removeAll(this);
    // Raised while the window's own members are still there, before the base class takes the
    // dialog down.
    onDisableChat();
    hideKeyboard();
    GUIDialog::whenDestroyed();
}

void ChatWindow::closeImpl() {
    emptyLists();
    hideKeyboard();
    GUIDialog::closeImpl();
}

void ChatWindow::allowWriting(bool allowed) {
    _messageInput->setInteractable(allowed);
    if (!allowed) {
        hideKeyboard();
    }
}

void ChatWindow::hideKeyboard() {
    if (_customKeyb) {
        _customKeyb->closeSend();
    }
}

void ChatWindow::init(ChatView::ReportQuery isMyReport) {
    // The copy must come before the move on the next line, which may leave the argument empty.
    _getIsMyReportFunc = isMyReport;
    _chatView->init(std::move(isMyReport));
}

// Takes the owner's handlers off the window's events. An event added to the window needs its line
// here too, or the owner's handler would stay bound after this call.
void ChatWindow::unbindAll(const Object* owner) {
    onMessagesStartReached.removeAll(owner);
    onChannelChange.removeAll(owner);
    onMuteChannel.removeAll(owner);
    onLeaveChannel.removeAll(owner);
    onMessageReport.removeAll(owner);
    onMutePlayer.removeAll(owner);
    onUnMutePlayer.removeAll(owner);
    onSendMessage.removeAll(owner);
    onDisableChat.removeAll(owner);
    onPinned.removeAll(owner);
    onUnpinned.removeAll(owner);
    onRequestsTabShow.removeAll(owner);
    onRequestClick.removeAll(owner);
    onDonatorsClick.removeAll(owner);
    onDonateHero.removeAll(owner);
}

// Tabs

void ChatWindow::setAvailableRooms(const List<Ptr<RoomInfo>>& rooms, const std::string& activeRoom, bool fromReboot) {
    // Works as an update, not a rebuild: a tab is found by room id and reused, a missing one is
    // made from the template, and tabs whose room is gone are removed at the end.
    _loadingRooms->setActive(false);
    if (!rooms.empty()) {
        changeActiveBtnsState(true);
    }
    // The caller's list stays as it was; the copy is sorted, and rooms of equal order keep the
    // sequence they came in.
    List<Ptr<RoomInfo>> ordered = rooms;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Ptr<RoomInfo>& a, const Ptr<RoomInfo>& b) { return orderOf(*a) < orderOf(*b); });

    int activePosition = 0;
    for (std::size_t index = 0; index < ordered.size(); ++index) {
        const RoomInfo& room = *ordered[index];
        Ref<ChatToggle> tab = _roomsMenu.find([&](const Ref<ChatToggle>& held) { return held->id() == room.id; });
        // The handler is bound only when the tab is made. Binding it on each update would run the
        // channel switch several times for one tap.
        if (!tab) {
            tab = instantiate(_roomGO, _roomsGO);
            tab->object()->setActive(true);
            tab->onToggleOn += bind(this, &ChatWindow::activateAnotherChannel);
            tab->oderId = orderOf(room);
            _roomsMenu.push_back(tab);
        }
        // Runs for reused tabs as well, so a ban or partner that changed since the last update
        // reaches the tab before it can be switched on below.
        tab->init(room.type, room.id, room.friendId, room.banInfo);
        // The forced form of muteChannel is needed here: the flipping form would unmute a muted
        // room at every second update.
        if (room.isIgnore) {
            tab->muteChannel(true);
            if (room.id == _currentChannel) {
                _currentChMuteState = true;
            }
        }
        if (room.isFriendLock) {
            tab->muteChannel(true);
        } else if (room.type == RoomType::private_) {
            tab->unMuteFriend();
        }
        if (room.id == activeRoom) {
            // A tab switched on now runs the channel switch itself. One that was on already only takes the room's
            // ban: every update of the rooms lands here, and the whole switch would take the player from the clan's
            // request list back to the messages.
            const bool wasOn = tab->isOn();
            tab->activateToogle();
            if (wasOn) {
                isRoomBan(room.banInfo);
            }
            // activateAnotherChannel raises onChannelChange only for a new room id. After a reboot
            // the same room may be open, so its change is announced here.
            if (fromReboot) {
                onChannelChange(room.id, room.type);
            }
            activePosition = int(index);
        }
    }
    // Our tabs run in a row, so the scroll is sideways: the first tab at the left edge, the last at the right, and the
    // tab that is on brought in sight however many rooms there are.
    const float last = float(std::max<std::size_t>(ordered.size(), 2) - 1);
    // With five rooms and the third one on, the position is 2 / 4 = 0.5. The lower bound of two
    // rooms keeps the divisor at 1 for a single room or none, where the result is 0.
    _menuScroll->setNormalizedPosition({float(activePosition) / last, 0});
    destroyOldRooms(rooms);
}

void ChatWindow::destroyOldRooms(const List<Ptr<RoomInfo>>& rooms) {
    // Another tab is switched on only once all removals are done: one that goes too would only ask for its history.
    bool removedTheShownTab = false;
    // Walks from the back, so an erased entry shifts only those already visited: with three tabs
    // the indexes are 2, 1, 0, and an empty list skips the loop.
    for (std::size_t index = _roomsMenu.size(); index-- > 0;) {
        // A copy of the reference, not a reference into the list, since the entry is erased before
        // the tab is last used.
        const Ref<ChatToggle> tab = _roomsMenu[index];
        if (rooms.any([&](const Ptr<RoomInfo>& room) { return room->id == tab->id(); })) {
            continue;
        }
        service<ILog>()->Log(LogLevels::Warning, LogTag, "Room by id: " + tab->id() + " was destroyed.");
        _roomsMenu.erase(_roomsMenu.begin() + std::ptrdiff_t(index));
        tab->onToggleOn.removeAll(this);
        // Hidden and then freed: a room that comes back gets a tab made afresh, so nothing would use the old one.
        tab->object()->setActive(false);
        tab->object()->destroy();
        removedTheShownTab = removedTheShownTab || tab->isOn();
    }
    // The first tab left takes over and goes through the usual switch. When no tab is left, none
    // is switched on.
    if (removedTheShownTab && !_roomsMenu.empty()) {
        _roomsMenu.front()->activateToogle();
    }
}

// Gives an empty reference when no tab has the open room's id, for instance before the first room
// is chosen, so callers test the result.
Ref<ChatToggle> ChatWindow::currentTab() const {
    return _roomsMenu.find([&](const Ref<ChatToggle>& tab) { return tab->id() == _currentChannel; });
}

void ChatWindow::activateAnotherChannel(RoomType type, const std::string& channelId, const Ptr<BanInfo>& banInfo) {
    _currentRoomType = type;
    // The id is stored before the event, so handlers that call back into the window act on the new
    // room, and a repeated switch to the same room raises nothing.
    if (channelId != _currentChannel) {
        _currentChannel = channelId;
        onChannelChange(channelId, type);
    }
    _chatView->currentRoom = type;
    _requestView->currentRoom = type;
    const bool isPrivate = type == RoomType::private_;
    const bool isClan = type == RoomType::clan;
    _muteChanelBtn->object()->setActive(canMuteRoom(type));
    _mutePlayerBtn->object()->setActive(isPrivate);
    _leaveBtn->object()->setActive(isPrivate);
    _requestBtn->object()->setActive(isClan);
    // The ring needs all three conditions: a clan room, a running cooldown and active buttons.
    // lockBtnOnCooldown applies the same rule when a cooldown starts with the room already open.
    _cooldownTimer->object()->setActive(isClan && _requestCoolDown && _buttonsActive);
    showGeneral();

    // A tab holds a single mute flag, so both states are read from it and the room's type decides
    // which button is seen. The labels name what a tap will do: a muted room offers "unmute".
    const Ref<ChatToggle> tab = currentTab();
    const bool muted = tab && tab->isMute();
    _currentChMuteState = muted;
    _curretPrivateMuteState = muted;
    localization()->translate(muted ? "unmute" : "mute", _muteChanelText);
    localization()->translate(muted ? "unblock" : "block", _mutePlayerText);
    // Comes after _currentChannel is set, because isRoomBan looks up the current tab to decide
    // whether the write button is locked.
    isRoomBan(banInfo);
}

void ChatWindow::reorderTabs() {
    // Sorts a copy and moves only the scene objects; _roomsMenu keeps its own order. With orders
    // 1, 2 and 3, muting the first makes it 101, and the row becomes 2, 3, 101.
    List<Ref<ChatToggle>> ordered = _roomsMenu;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Ref<ChatToggle>& a, const Ref<ChatToggle>& b) { return a->oderId < b->oderId; });
    for (std::size_t rank = 0; rank < ordered.size(); ++rank) {
        ordered[rank]->object()->setSiblingIndex(int(rank) + 1); // the template tab stays first
    }
}

// History and messages

void ChatWindow::measure(const Messages& messages) {
    // One hidden sample text measures each message in turn, so the height must be read before the
    // next text is set. It is stored in the shared message object, which is how the lists later
    // find it; every path that passes messages on calls this first.
    for (const Ptr<Message>& message : messages) {
        _sampleText->setText(ChatMessage::shownText(*message, {}));
        message->size = _sampleText->preferredHeight();
    }
}

void ChatWindow::setHistory(const Messages& messages, const Messages& readMessages, bool isSkiping) {
    measure(messages);
    measure(readMessages);
    if (!messages.empty() || !readMessages.empty()) {
        _troubleMsg->object()->setActive(false);
        _messageEmpty = false;
    }
    // While the player scrolls back, only the requested messages go to the list. Otherwise the
    // read messages form the base and the others are added after them as the unread part.
    if (_onScrolling) {
        _chatView->SetHistoryPoolItem(messages, ChatType::General, _currentChannel);
    } else {
        _chatView->SetHistoryPoolItem(readMessages, ChatType::General, _currentChannel);
        _chatView->AddUnreadPart(messages, isSkiping);
    }
}

namespace {

ChatWindow::Messages requestsAmong(const ChatWindow::Messages& messages) {
    // The filter works on a copy, as the caller's full list belongs to the general view, where
    // requests are shown too.
    ChatWindow::Messages requests = messages;
    requests.removeIf([](const Ptr<Message>& message) { return message->messageType != MessageType::request; });
    return requests;
}

} // namespace

// The room is no longer empty once a message comes: the notice would otherwise come back over the messages at the
// next showing of the list (a rebuilt tab, a block).
void ChatWindow::hideEmptyNotice(const Messages& messages) {
    _troubleMsg->object()->setActive(false);
    if (!messages.empty()) {
        _messageEmpty = false;
    }
}

void ChatWindow::addNewMessages(const Messages& messages) {
    measure(messages);
    hideEmptyNotice(messages);
    _chatView->InsertPoolItems(messages);
    // Requests go to both lists, so the request list stays current even while it is hidden.
    if (const Messages requests = requestsAmong(messages); !requests.empty()) {
        _requestView->InsertPoolItems(requests);
    }
}

void ChatWindow::setNewMessages(const Messages& messages) {
    measure(messages);
    hideEmptyNotice(messages);
    _chatView->UpdatePoolItem(messages, _currentChannel);
    // The first message decides whether the player is taken back to the general list: a text
    // followed by a request switches, a request followed by a text does not, and an empty list
    // changes nothing.
    if (_currentType == ChatType::Request) {
        _requestView->UpdatePoolItem(requestsAmong(messages), _currentChannel);
        if (!messages.empty() && messages.front()->messageType != MessageType::request) {
            showGeneral();
        }
    }
}

// Requests for hero cards

void ChatWindow::updateRequest(const Ptr<RequestMessage>& request) {
    _chatView->UpdateRequest(request);
    _requestView->UpdateRequest(request);
}

void ChatWindow::setRequestsMessage(const Messages& requests) {
    // The request list becomes visible here and not in showRequests, which hides the messages and
    // raises onRequestsTabShow for someone to supply the requests.
    showGroup(_requestGroup, true);
    _requestView->SetHistoryPoolItem(requests, ChatType::Request, _currentChannel);
}

void ChatWindow::updateRequestsCount(int count, bool) {
    _reqCount = count;
    _requestsCount->setText(std::to_string(count));
}

void ChatWindow::setRequestStatus(bool avalible) {
    // Availability is kept apart from the cooldown, so it can change while the ring runs;
    // showButtonSprites gives the cooldown precedence, and the stored value shows again
    // afterwards.
    _requestAvalible = avalible;
    _requestLabel->setText(service<ILocalization>()->localizedOrKey(RequestAvalibleBtnLoc));
    showButtonSprites();
}

void ChatWindow::lockBtnOnCooldown(std::int64_t cooldownTime) {
    // A time stamp already past is no cooldown either: the ring would only show an ended wait.
    if (cooldownTime <= service<IServerTime>()->nowTimestamp()) {
        // The flag is cleared before setRequestStatus, which redraws the buttons and would
        // otherwise still pick the recharge sprite.
        _requestCoolDown = false;
        _cooldownEnd = 0;
        _cooldownTimer->hide();
        setRequestStatus(_requestAvalible);
        return;
    }
    // cooldownTime is a moment on the server clock, not a length: at time 1000, a value of 1060
    // starts the wait, while 1000 or 0 ends it above. The end is stored for requestClick and for
    // the buttons' return to active.
    _requestCoolDown = true;
    _cooldownEnd = cooldownTime;
    _cooldownTimer->showEnding(cooldownTime, ClanGOHelper::playerClanData()->cooldowns->clan_hero_exp);
    _cooldownTimer->showBack(GUIConstant::ColorCooldown());
    // The presenter follows the cooldown in every room, but the ring stands beside the clan's request button.
    _cooldownTimer->object()->setActive(_currentRoomType == RoomType::clan && _buttonsActive);
    showButtonSprites();
    _requestLabel->setText(service<ILocalization>()->localizedOrKey(RequestCooldownBtnLoc));
}

void ChatWindow::requestClick() {
    // The cooldown may have run out while the window stayed open.
    if (_requestCoolDown && _cooldownEnd <= service<IServerTime>()->nowTimestamp()) {
        // Ends the cooldown and goes on with the same tap, so the player need not press twice. The
        // checks below then run from the broadest reason to the narrowest, and each refusal shows
        // its own hint.
        lockBtnOnCooldown(0);
    }
    if (!_buttonsActive) {
        Tooltip::show(UnavailableTooltip, _requestBtn);
    } else if (_requestCoolDown) {
        _cooldownTimer->showTooltip();
    } else if (!_requestAvalible) {
        Tooltip::show(RequestUnableHoverLoc, _requestBtn);
    } else {
        onRequestClick();
    }
}

void ChatWindow::showGeneral() {
    _currentType = ChatType::General;
    showGroup(_chatGroup, true);
    showGroup(_requestGroup, false);
    // The visible filter button leads to the other list, so this one offers the requests, and only
    // in a clan room; showRequests does the reverse.
    const bool isClan = _currentRoomType == RoomType::clan;
    _chatFilterGeneral->object()->setActive(false);
    _chatFilterRequests->object()->setActive(isClan);
    // The notice text is shared by several states, so it is chosen afresh from _messageEmpty at
    // each return to this list.
    if (_messageEmpty) {
        showStatus("empty");
    } else {
        _troubleMsg->object()->setActive(false);
    }
}

void ChatWindow::showRequests() {
    _currentType = ChatType::Request;
    showGroup(_chatGroup, false);
    // Raised before _reqCount is read, so a handler that updates the count during the call also
    // decides whether the empty notice appears.
    onRequestsTabShow();
    _chatFilterGeneral->object()->setActive(true);
    _chatFilterRequests->object()->setActive(false);
    if (_reqCount == 0) {
        showStatus("request_empty");
    } else {
        _troubleMsg->object()->setActive(false);
    }
}

void ChatWindow::showGroup(const Ref<CanvasGroup>& group, bool shown) {
    // The object stays active and is only made transparent and deaf to touches. As the two lists
    // lie over each other, a hidden one that still took touches would block the one in view.
    group->setAlpha(shown ? 1 : 0);
    group->setBlocksRaycasts(shown);
    group->setInteractable(shown);
}

void ChatWindow::emptyLists() {
    _chatView->UpdatePoolItem({}, _currentChannel);
    _requestView->UpdatePoolItem({}, _currentChannel);
}

void ChatWindow::updateMessage(const Message& change) {
    // The change is const, so the height goes into a copy. A change without text is not measured
    // and passes on the size it came with.
    Message measured = change;
    if (!measured.message.empty()) {
        _sampleText->setText(ChatMessage::shownText(measured, {}));
        measured.size = _sampleText->preferredHeight();
    }
    _chatView->UpdateMessage(measured);
}

void ChatWindow::updateMessage(const MessageAddress& reported) {
    _chatView->UpdateMessage(reported);
}

void ChatWindow::updateReportMessage() {
    _chatView->UpdateReports();
}

void ChatWindow::setPinnedMsg(const std::string& text) {
    // An empty text means that nothing is pinned.
    if (text.empty()) {
        _pinnedMessage->setInactiveState();
    } else {
        _pinnedMessage->init(text);
    }
}

// The request list lies over the messages, so it makes the same room for the pin. Our layout follows a change of
// size at once, so the areas need not be switched off and on to be laid out again.
void ChatWindow::messageHeightChanged(float height) {
    // Always counted from the saved full height, so repeated reports do not add up: with 600, a
    // pin of 80 gives 520, a later one of 50 gives 550, and 0 restores 600.
    for (const Ref<RectTransform>& area : {_rectScroll, _requestView->rectTransform()}) {
        area->setSize({area->size().x, _scrollHeight - height});
    }
}

// States

void ChatWindow::showStatus(const std::string& state) {
    _troubleMsg->object()->setActive(true);
    localization()->translate(state, _troubleMsg);
}

void ChatWindow::setLoading(bool isLoad, bool showMessage) {
    setLoadingActive(isLoad);
    // When loading ends the notice returns with the text it last had, so a caller that wants no
    // notice passes false.
    if (showMessage) {
        _troubleMsg->object()->setActive(!isLoad);
    }
}

// The end of trouble does not unlock the buttons; setAvailableRooms does that once it receives at
// least one room, and it also hides the rooms' loading sign that is switched on here.
void ChatWindow::showChatTrouble(bool isTrouble) {
    if (isTrouble) {
        showStatus("unavailable");
        changeActiveBtnsState(false);
        _pinnedMessage->setInactiveState();
    } else {
        _troubleMsg->object()->setActive(false);
    }
    // With the request list open the method stops here, so the message list is neither emptied nor
    // faded.
    if (_currentType != ChatType::General) {
        return;
    }
    _chatGroup->setAlpha(isTrouble ? 0 : 1);
    setLoadingActive(false);
    _loadingRooms->setActive(true);
    _chatView->UpdatePoolItem({}, _currentChannel);
}

void ChatWindow::showChatEmpty() {
    // Remembered so that showGeneral can repeat the notice after a visit to the requests; the next
    // messages that arrive clear it.
    _messageEmpty = true;
    showStatus("empty");
    setLoadingActive(false);
    _chatView->UpdatePoolItem({}, _currentChannel);
    _chatView->setSeenEmptyHistory(_currentChannel);
}

std::array<Ref<Button>, 5> ChatWindow::actionButtons() const {
    // The order is a contract: WriteButton and RequestButton are places in this array, and
    // _ownSprites is filled by the same places.
    return {_writeMessageBtn, _muteChanelBtn, _mutePlayerBtn, _leaveBtn, _requestBtn};
}

// Each flow that locks a button only changes its state here, so that no flow unlocks what another one locked.
void ChatWindow::showButtonSprites() {
    if (_ownSprites.size() != actionButtons().size()) {
        return;
    }
    // Starts from the buttons' own sprites each time and lays the states over them, so a state
    // that has ended leaves no trace. A ban alone locks place 0 and leaves 1 to 3 as they were.
    std::array<Ptr<Sprite>, 5> sprites;
    std::copy(_ownSprites.begin(), _ownSprites.end(), sprites.begin());
    if (_writeLocked) {
        sprites[WriteButton] = GUIConstant::ButtonLocked();
    }
    if (_requestCoolDown) {
        sprites[RequestButton] = GUIConstant::ButtonRecharge();
    } else {
        sprites[RequestButton] = _requestAvalible ? GUIConstant::ButtonInfo() : GUIConstant::ButtonLocked();
    }
    // Comes last because a chat that is unavailable outweighs the ban, the cooldown and the
    // request state.
    if (!_buttonsActive) {
        sprites.fill(GUIConstant::ButtonLocked());
    }
    const std::array<Ref<Button>, 5> buttons = actionButtons();
    for (std::size_t index = 0; index < sprites.size(); ++index) {
        buttons[index]->targetGraphic().as<Image>()->setSprite(sprites[index]);
    }
}

// Locked buttons still take a tap: each answers with why it is locked.
void ChatWindow::changeActiveBtnsState(bool active) {
    _buttonsActive = active;
    showButtonSprites();
    // The stored end is checked again, since the cooldown may have passed while the buttons were
    // locked; in that case the call ends it instead of showing the ring.
    if (active && _requestCoolDown) {
        lockBtnOnCooldown(_cooldownEnd);
    } else if (!active) {
        _cooldownTimer->hide();
        _requestLabel->setText(service<ILocalization>()->localizedOrKey(RequestAvalibleBtnLoc));
    }
    // Writing needs both active buttons and no ban, so the return of the connection does not open
    // the field in a room where the player is banned.
    allowWriting(active && _canAddMessage);
}

void ChatWindow::isRoomBan(const Ptr<BanInfo>& ban) {
    _currentBan = ban;
    _canAddMessage = !ban;
    allowWriting(_buttonsActive && _canAddMessage);
    // Locked, the button still answers a tap, with how long the ban lasts.
    _writeLocked = ban && currentTab();
    showButtonSprites();
}

// Actions

void ChatWindow::onMuteChannelClick() {
    const Ref<ChatToggle> tab = currentTab();
    if (!_buttonsActive || !onMuteChannel || !tab) {
        Tooltip::show(UnavailableTooltip, _muteChanelBtn);
        return;
    }
    onMuteChannel(_currentChannel);
    // False flips the tab's state, and the window's own flag is flipped with it. The order number
    // moves by 100 each way, so 2 becomes 102 on mute and 2 again on unmute, and the row is sorted
    // anew.
    tab->muteChannel(false);
    _currentChMuteState = !_currentChMuteState;
    tab->oderId += _currentChMuteState ? MutedOrder : -MutedOrder;
    localization()->translate(_currentChMuteState ? "unmute" : "mute", _muteChanelText);
    reorderTabs();
}

void ChatWindow::onMutePlayerClick() {
    if (!_buttonsActive) {
        Tooltip::show(UnavailableTooltip, _mutePlayerBtn);
        return;
    }
    // Unblocking acts at once, while blocking first asks through a warning that also sets its
    // length.
    if (_curretPrivateMuteState) {
        if (currentTab() && onUnMutePlayer) {
            onUnMutePlayer();
            showBlocked(_currentChannel, false);
        }
        return;
    }
    // A warning still held is shown again instead of opening a second one.
    if (_lockUserWarning) {
        _lockUserWarning->show();
        return;
    }
    // OK blocks for a while; the warning's extra button blocks for good.
    const auto shortBlock = bind(this, [this] { block(banDuration(ChatHelper::chatData()->ban_time->min)); });
    _lockUserWarning =
        SimpleWarningWindow::show(SimpleWarningWindow::ResourceType::LockUserChat, warningParameters(shortBlock));
    if (_lockUserWarning) {
        _lockUserWarning->OnAdditionalButtonAction =
            bind(this, [this] { block(banDuration(ChatHelper::chatData()->ban_time->max)); });
    }
}

SimpleWarningWindow::Params ChatWindow::warningParameters(Action<> onOK) {
    SimpleWarningWindow::Params parameters;
    parameters.onOK = std::move(onOK);
    parameters.okButtonLocale.clear();
    parameters.buttonType = MessageBoxWindow::ButtonsType::OkCancelClose;
    parameters.titleType = MessageBoxWindow::TitleType::message;
    parameters.singleShow = true;
    return parameters;
}

void ChatWindow::block(int duration) {
    onMutePlayer(duration);
    showBlocked(_currentChannel, true);
}

// The tab wears the block at once, as it does when unblocked, rather than when the rooms are next rebuilt.
void ChatWindow::showBlocked(const std::string& roomId, bool blocked) {
    // The room is looked up by id and need not be the open one; the button's label and state
    // follow only when it is.
    const Ref<ChatToggle> tab =
        _roomsMenu.find([&](const Ref<ChatToggle>& room) { return room && room->id() == roomId; });
    if (tab) {
        tab->muteChannel(blocked);
    }
    if (roomId == _currentChannel) {
        _curretPrivateMuteState = blocked;
        localization()->translate(blocked ? "unblock" : "block", _mutePlayerText);
    }
}

void ChatWindow::onLeaveClick() {
    if (!_buttonsActive) {
        Tooltip::show(UnavailableTooltip, _leaveBtn);
        return;
    }
    if (_leaveWarning) {
        _leaveWarning->show();
        return;
    }
    const auto leave = bind(this, [this] { onLeaveChannel(_currentChannel); });
    _leaveWarning =
        SimpleWarningWindow::show(SimpleWarningWindow::ResourceType::LeaveConversation, warningParameters(leave));
    if (_leaveWarning) {
        _leaveWarning->customOkCancelBtn(GUIConstant::ButtonAction(), GUIConstant::ButtonWarning());
    }
}

void ChatWindow::writeMessage() {
    // An unavailable chat is reported before a ban, and only a player who may write gets a
    // keyboard: the custom one if the window has it, otherwise that of the input field.
    if (!_buttonsActive) {
        Tooltip::show(UnavailableTooltip, _writeMessageBtn);
    } else if (!_canAddMessage) {
        lockedWriteClicked();
    } else if (_customKeyb) {
        openKeyboard();
    } else {
        _messageInput->activate();
    }
}

/// The keyboard forgets its listeners each time it goes, so the window listens again at each showing. The bar carries
/// the line typed in the room's own field, and what it does not send goes back there: a draft is never lost.
void ChatWindow::openKeyboard() {
    // A keyboard already up still has its listeners; adding them again would send one message
    // twice.
    if (_customKeyb->object()->activeSelf()) {
        _customKeyb->show();
        return;
    }
    _customKeyb->onSendMessage += bind(this, [this](const std::string& text) {
        // Emptied before the event, so that a handler which gives the text back through
        // restoreDraft during the call finds the field free.
        _messageInput->setTextWithoutNotify({});
        if (onSendMessage) {
            onSendMessage(text);
        }
    });
    _customKeyb->onClosed +=
        bind(this, [this](const std::string& unsent) { _messageInput->setTextWithoutNotify(unsent); });
    _customKeyb->object()->setActive(true);
    _customKeyb->setDraft(std::string(_messageInput->text()));
    _customKeyb->show();
}

void ChatWindow::restoreDraft(const std::string& text) {
    // Text typed in the meantime wins: the old draft returns only to an empty field.
    if (_messageInput->text().empty()) {
        _messageInput->setTextWithoutNotify(text);
    }
}

void ChatWindow::lockedWriteClicked() {
    const bool isPrivate = currentTab() && currentTab()->type() == RoomType::private_;
    Tooltip::Settings settings(_writeMessageBtn, isPrivate ? "you_on_blacklist" : "blacklist");
    // The countdown needs an end still ahead on the server clock. With no ban stored, or an end
    // not ahead, the plain blacklist text chosen above stays.
    if (_currentBan && _currentBan->expired_at > service<IServerTime>()->nowTimestamp()) {
        settings.path = BanTimedPath;
        settings.timeEnd = _currentBan->expired_at;
        settings.timerFormat = [](TimeSpan left) {
            // A ban with 36 hours left is shown in the one-word form, and one with 5 hours left as
            // a short timer.
            return left.totalDays() >= 1 ? TimeFormatter::formatTimeOneWord(left)
                                         : TimeFormatter::formatTimeShortTimer(left);
        };
    }
    Tooltip::show(std::move(settings), _writeMessageBtn);
}

void ChatWindow::frameUpdate() {
    // The on-screen keyboard is polled each frame for its Done state, and only while the input
    // field has focus.
    const Ptr<OnScreenKeyboard>& keyboard = _messageInput->keyboard();
    if (!keyboard || !_messageInput->isFocused() || keyboard->status() != KeyboardStatus::Done) {
        return;
    }
    const std::string text = keyboard->text();
    if (!text.empty() && onSendMessage) {
        // Cleared before sending: the state may still be Done in the next frame, and the empty
        // text then stops a second send.
        keyboard->setText({});
        _messageInput->setTextWithoutNotify({});
        onSendMessage(text);
    }
}

} // namespace tw
