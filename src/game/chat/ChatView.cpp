/*
 * Shows the messages of one chat room in a scrolling carousel, with the newest at the front of
 * _data. A whole list comes in through SetHistoryPoolItem or UpdatePoolItem; later calls insert,
 * change or remove single messages, which are mostly found by their chunk and chunk_ident. The
 * carousel gets its items from Create, and _messages remembers them so that seen marks, report
 * buttons and menus can be updated on them directly. A new _data list reaches the carousel only
 * when InitItems or UpdateDataHistory hands it over.
 */
#include "game/chat/ChatView.h"

#include "base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "game/chat/ChatHelper.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/data/model/IPlayerState.h"
#include "game/gui/controls/carousel/CarouselScroller.h"
#include "game/gui/controls/carousel/ChatCarousel.h"

namespace tw {

TW_FIELDS(ChatView, _scrollRect, _chatMessage);

namespace {

constexpr char kLogTag[] = "ChatView";
constexpr int kExtraItems = 10;

// A null message matches no position, so callers need no check of their own.
bool isAt(const Ptr<Message>& message, MessageID position) {
    return message && MessageID{message->chunk, message->chunk_ident} == position;
}

} // namespace

void ChatView::whenCreated() {
    // Create completes an item's environment before switching it on, which relies on copies of the
    // template starting switched off. A breach is only logged.
    if (_chatMessage->object()->activeSelf()) {
        service<ILog>()->LogError(kLogTag, "The message template must be switched off");
    }
}

void ChatView::whenDestroyed() {
    clearOldCarousel();
    destroyItems();
    _data->clear();
}

Ref<ICarouselItem<Ptr<Message>>> ChatView::Create(const Ref<RectTransform>& parent) {
    const Ref<ChatMessage> item = instantiate(_chatMessage, parent);
    item->SetEnvironment({.selfUserId = service<IPlayerState>()->playerId(),
                          .roomType = currentRoom,
                          .onShowInfo = onShowInfo,
                          .onDonateHero = onDonateHero,
                          .onMessageReport = onMessageReport,
                          .onActivateContext = bind(this, &ChatView::activateContext),
                          .onSeen = bind(this, &ChatView::updateSeenMessage),
                          .onPinned = onPinned,
                          .isMyReport = bind(this, &ChatView::isMyReport),
                          .scrollRect = _scrollRect->rectTransform()});
    item->object()->setActive(true);
    _messages.push_back(item);
    return item;
}

// Gradually builds through a routine and resets the scroller; AtOnce resets it too but uses no
// routine; InPlace does neither, so the player keeps the place in the list. The open menu is
// forgotten each time, as its item is destroyed.
void ChatView::InitItems(Rebuild how) {
    _openContext.reset();
    // The old carousel has this view as its source of items, so an unfinished build must stop
    // before a new one starts.
    if (_carousel) {
        _carousel->StopOldInitializationRoutine();
    }
    _carousel = make<ChatCarousel<Ptr<Message>>>(_scrollRect, this, nullptr, std::nullopt, kExtraItems);
    _carousel->swapEnd += onDataEnd;
    // Must come before Init: items made by Create join _messages, and a later call would destroy
    // the new ones as well.
    destroyItems();
    _carousel->Init(_data, true, {}, {}, {.initWithRoutine = how == Rebuild::Gradually, .deferredWait = true});

    // Positions only: the log may leave the device, and rooms may be private.
    const Ptr<ILog> log = service<ILog>();
    for (const Ptr<Message>& message : *_data) {
        log->LogFormat(LogLevels::Debug, kLogTag, "data: {0}/{1}", message->chunk, message->chunk_ident);
    }
    if (how != Rebuild::InPlace) {
        _carousel->ResetScroller();
    }
}

void ChatView::destroyItems() {
    // _messages is emptied before the loop, so it holds none of the items being destroyed.
    for (const Ref<ChatMessage>& item : std::exchange(_messages, {})) {
        if (item) {
            item->object()->setActive(false); // or it would take room until the frame's end
            item->object()->destroy();
        }
    }
}

void ChatView::clearOldCarousel() {
    if (_carousel) {
        _carousel->Clear();
    }
}

void ChatView::SetHistoryPoolItem(const Messages& messages, ChatType chatType, const std::string& roomId) {
    // Decided before _lastRoomId and _data are overwritten. The same room sent again while 30
    // messages are held only gets its data updated; with none held, or for ChatType::Request, the
    // items are built anew.
    const bool rebuild = roomId != _lastRoomId || _data->empty() || chatType == ChatType::Request;
    _haveUnreadMessage = false;
    _lastRoomId = roomId;
    _data = make<SharedList<Ptr<Message>>>(messages);
    if (rebuild) {
        InitItems(Rebuild::Gradually);
    } else {
        _carousel->UpdateDataHistory(_data);
    }
}

void ChatView::UpdatePoolItem(const Messages& messages, const std::string& roomId) {
    _lastRoomId = roomId;
    _data = make<SharedList<Ptr<Message>>>(messages);
    InitItems(Rebuild::AtOnce);
}

// Needs a carousel from an earlier call. The full list waits in _data while the carousel finishes
// the part it has; updWithUnreadPart then hands it over.
void ChatView::AddUnreadPart(const Messages& messages, bool skipping) {
    _scrollRect->StopMovement();
    // Removed before it is added, so that repeated calls leave one subscription and the scroll
    // shift is not applied twice.
    _carousel->onInitEnd -= bind(this, &ChatView::updWithUnreadPart);
    _carousel->onInitEnd += bind(this, &ChatView::updWithUnreadPart);
    _haveUnreadMessage = skipping;
    _data = make<SharedList<Ptr<Message>>>(messages);
}

void ChatView::updWithUnreadPart() {
    // Taken before the new data goes in, since the added messages may change which one is first in
    // view.
    const Ptr<Message> first = updateMessageSeenColor();
    _carousel->UpdateDataHistory(_data);
    if (const auto item = _carousel->itemOf(first); item && _haveUnreadMessage) {
        // Shifts by half the height of the message that was first in view: an item 80 high gives a
        // delta of -40.
        _carousel->AddScrollDelta(0, -0.5f * item->Rect()->rect().height);
    }
}

/// The player's own message at the top of the view counts as read. Gives the first visible message.
Ptr<Message> ChatView::updateMessageSeenColor() {
    const Ptr<Message> first = _carousel->GetFirstVisibleElement();
    if (first && first->user_id == service<IPlayerState>()->playerId()) {
        updateSeenMessage(first->room_id, first->chunk, first->chunk_ident);
    }
    return first;
}

void ChatView::InsertPoolItems(const Messages& messages) {
    if (!_carousel) {
        return;
    }
    // The full list is handed over right here, so the waiting handler must not do it again and
    // shift the scroll later.
    _carousel->onInitEnd -= bind(this, &ChatView::updWithUnreadPart);
    // The list may still hold only the part that had been read.
    _carousel->UpdateDataHistory(_data);
    for (const Ptr<Message>& message : messages) {
        const MessageID position{message->chunk, message->chunk_ident};
        // A message held already leaves its old place for the head, or it would be shown twice.
        const bool exists = _data->removeIf([&](const Ptr<Message>& held) { return isAt(held, position); }) > 0;
        _carousel->InsertNewMessage(message, exists);
    }
}

void ChatView::UpdateRequest(const Ptr<RequestMessage>& request) {
    const Ptr<Message> message =
        _data->find([&](const Ptr<Message>& held) { return held->requestId() == request->id; });
    if (!message) {
        return;
    }
    message->requestMessage = request;
    const RequestStatus status = request->requestStatus;
    // A request with one of these statuses leaves the list, which is rebuilt without moving the
    // scroller; with another, such as open, its item is updated where it stands.
    if (status == RequestStatus::fail || status == RequestStatus::reject || status == RequestStatus::apply) {
        _data->remove(message);
        InitItems(Rebuild::InPlace);
    } else {
        _carousel->UpdateData(message, message);
    }
}

Ptr<Message> ChatView::findMessage(const std::string& roomId, MessageID position) const {
    return _data->find([&](const Ptr<Message>& held) { return held->room_id == roomId && isAt(held, position); });
}

void ChatView::UpdateMessage(const Message& change) {
    const Ptr<Message> message = findMessage(change.room_id, {change.chunk, change.chunk_ident});
    if (!message) {
        return;
    }
    message->status = change.status;
    message->reports_cnt = change.reports_cnt;
    // A change without text, such as a new count of reports, keeps the text and the size already
    // held.
    if (!change.message.empty()) {
        message->message = change.message;
        message->size = change.size;
    }
    _carousel->UpdateData(message, message);
}

// Changes no data: the item is only refreshed, and an address not held in this list is ignored.
void ChatView::UpdateMessage(const MessageAddress& reported) {
    if (const Ptr<Message> message = findMessage(reported.room_id, {reported.chunk, reported.chunk_ident})) {
        _carousel->UpdateItem(message);
    }
}

void ChatView::UpdateReports() {
    // Both loops are needed: the messages carry the flag to items that are bound to them later,
    // while the existing items are told directly.
    for (const Ptr<Message>& message : *_data) {
        message->canReport = false;
    }
    for (const Ref<ChatMessage>& item : _messages) {
        if (item) {
            item->updateReport(false);
        }
    }
}

// An empty room has no front message for updateSeenMessage to match, so the event is sent without
// a position.
void ChatView::setSeenEmptyHistory(const std::string& roomId) {
    service<IEventDispatcher>()->executeEvent(GlobalEventsName::SeenMessageNotifGUI, roomId);
}

void ChatView::updateSeenMessage(const std::string& roomId, int chunk, int chunkIdent) {
    ChatHelper::updateSeenMessages(roomId, chunk, chunkIdent);
    // The room is announced as seen only at its newest message. With 7/12 in front, seeing 7/11
    // updates the marks alone, while seeing 7/12 also sends the event.
    if (!_data->empty() && isAt(_data->front(), {chunk, chunkIdent})) {
        service<IEventDispatcher>()->executeEvent(GlobalEventsName::SeenMessageNotifGUI, roomId);
    }
    for (const Ref<ChatMessage>& item : _messages) {
        if (item) {
            item->updateSeenStatus();
        }
    }
}

// One menu is open at a time, so the earlier one is closed before the new position is stored. The
// position is kept rather than the item, and the item is looked up by the message it shows.
void ChatView::activateContext(int chunk, int chunkIdent) {
    if (_openContext) {
        deactivateContextLastMessage();
    }
    _openContext = MessageID{chunk, chunkIdent};
}

/// The mark stays when no item shows that message any more.
void ChatView::deactivateContextLastMessage() {
    // Call this only while _openContext is set, as activateContext does, because value() needs a
    // position.
    const auto showsOpenMenu = [&](const Ref<ChatMessage>& item) {
        return item && isAt(item->Data(), _openContext.value());
    };
    if (const Ref<ChatMessage> item = _messages.find(showsOpenMenu)) {
        // Cleared before the menu closes, so whatever closeSubMenu sets off already finds no open
        // menu.
        _openContext.reset();
        item->closeSubMenu();
    }
}

// Answers false for a null message or while no function has been set.
bool ChatView::isMyReport(const Ptr<Message>& message) const {
    return message && _getIsMyReportFunc && _getIsMyReportFunc(message->room_id, message->chunk, message->chunk_ident);
}

} // namespace tw
