/*
 * Shows the bot's log as a carousel of entries and scrolls by itself to battles whose reward
 * waits. New data comes in through setData, which refreshes the shown entries in place when the
 * idents match and otherwise rebuilds the carousel, whose items come from Create. An automatic
 * scroll is a routine that carries a generation number and ends once _scrollRoutineGeneration
 * differs from it, so a later scroll replaces an earlier one. Button clicks pass from the items
 * through the window to its listeners, while showClaim and restoreClaim act on the item that shows
 * a given ident.
 */
#include "game/battle/entry/bot/AutoBotLogWindow.h"

#include "base/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/entry/bot/AutoBotLogViewItem.h"
#include "game/gui/controls/carousel/Carousel.h"
#include "game/gui/controls/carousel/CarouselScroller.h"
#include "game/gui/controls/rewards/RewardBlender.h"

namespace tw {

TW_FIELDS(AutoBotLogWindow, _scrollRect, _itemTemplate, _emptyLogText, _autoScrollSpeed);

namespace {

constexpr int kExtraItems = 2;
constexpr int kFramesBeforeScroll = 2;

using Entry = Ptr<AutoBotLogInfoWrapper>;

/// A battle whose reward waits. An alert is never claimed and has nothing to claim: scrolling to one after a claim
/// only moved the list from under the player's finger.
bool isUnclaimed(const Entry& entry) {
    return entry->info->type == GOAutoBotLogType::battle && !entry->info->is_claimed;
}

} // namespace

// Both are defined here, where Carousel is a complete type; the header only declares it.
AutoBotLogWindow::AutoBotLogWindow() = default;
AutoBotLogWindow::~AutoBotLogWindow() = default;

void AutoBotLogWindow::whenCreated() {
    GUIDialog::whenCreated();
    // The template stays hidden and serves as the source of the copies, which Create switches on
    // one by one.
    _itemTemplate->object()->setActive(false);
}

void AutoBotLogWindow::whenDestroyed() {
    if (_carousel) {
        _carousel->Clear();
    }
    clearData();
    GUIDialog::whenDestroyed();
}

void AutoBotLogWindow::setData(const List<Entry>& data) {
    // A scroll under way ends at its next check of this flag.
    _animateScroll = false;
    const bool empty = data.empty();
    _emptyLogText->object()->setActive(empty);
    _scrollRect->object()->setActive(!empty);
    // An empty list only hides the scroll view: _content and the carousel stay, so later data with
    // the same idents can still be refreshed in place.
    if (empty || refreshInPlace(data)) {
        return;
    }
    rebuild(data);
}

/// The same entries, in whatever order, change where they stand and the list does not move.
bool AutoBotLogWindow::refreshInPlace(const List<Entry>& data) {
    if (!_carousel || _content.count() != data.count()) {
        return false;
    }
    // Matches are gathered before anything is written, so a missing ident leaves _content
    // untouched for the rebuild.
    List<Entry> found;
    for (const Entry& shown : _content) {
        const int index = data.findIndex([&](const Entry& entry) { return entry->ident == shown->ident; });
        if (index < 0) {
            return false;
        }
        found.push_back(data[index]);
    }
    for (int index = 0; index < _content.count(); ++index) {
        // Only info is replaced; the wrappers keep their order. With a, b shown and b, a given, a
        // stays on top.
        _content[index]->info = found[index]->info;
    }
    _carousel->UpdateCurrentItems();
    return true;
}

void AutoBotLogWindow::rebuild(const List<Entry>& data) {
    // Read before the carousel is replaced, since only the first build scrolls by itself.
    const bool hadCarousel = _carousel != nullptr;
    _content = data;
    const int firstUnclaimed = _content.findIndex(isUnclaimed);
    if (_carousel) {
        _carousel->Clear();
    }
    // Must come before the subscription below, because it takes the drag handler off again.
    clearData();
    _carousel =
        make<Carousel<Entry>>(_scrollRect, this, Action<const Carousel<Entry>::ItemRef&>(), std::nullopt, kExtraItems);
    _scrollRect->onScrollDrag += bind(this, &AutoBotLogWindow::onScrollerDrag);
    _carousel->ResetScroller();
    _carousel->Init(_content);
    if (!hadCarousel) {
        ++_scrollRoutineGeneration;
        // Index 0 is already at the top and -1 means that nothing waits, so it takes an index such
        // as 3 to start a scroll.
        if (firstUnclaimed > 0) {
            WaitAndScrollToItem(firstUnclaimed);
        }
    }
}

void AutoBotLogWindow::clearData() {
    _animateScroll = false;
    // Routines get their number from a pre-increment, so none carries -1 and one that wakes to it
    // stops.
    _scrollRoutineGeneration = -1;
    if (_scrollRect) {
        _scrollRect->onScrollDrag -= bind(this, &AutoBotLogWindow::onScrollerDrag);
    }
    for (const Ref<AutoBotLogViewItem>& item : std::exchange(_scrollItems, {})) {
        if (item) {
            item->object()->destroy();
        }
    }
}

Ref<ICarouselItem<Entry>> AutoBotLogWindow::Create(const Ref<RectTransform>& parent) {
    const Ref<AutoBotLogViewItem> item = instantiate(_itemTemplate, parent);
    item->object()->setActive(true);
    item->setOwner(Ref<IAutoBotLogView>(this));
    // This list is what viewOf searches and what clearData destroys, so an item left out could be
    // neither found nor removed.
    _scrollItems.push_back(item);
    return item;
}

// Scrolling to an entry

void AutoBotLogWindow::ScrollToItem(int contentIndex) {
    startRoutine(ScrollToItemRoutine(contentIndex, ++_scrollRoutineGeneration));
}

void AutoBotLogWindow::WaitAndScrollToItem(int contentIndex) {
    startRoutine(WaitAndScrollToItemRoutine(contentIndex, ++_scrollRoutineGeneration));
}

Routine AutoBotLogWindow::WaitAndScrollToItemRoutine(int contentIndex, int generation) {
    for (int frame = 0; frame < kFramesBeforeScroll; ++frame) {
        co_await nextFrame;
    }
    if (generation == _scrollRoutineGeneration) {
        // The generation is handed on without a new increment, so both routines count as the same
        // scroll.
        startRoutine(ScrollToItemRoutine(contentIndex, generation));
    }
}

Routine AutoBotLogWindow::ScrollToItemRoutine(int contentIndex, int generation) {
    if (generation != _scrollRoutineGeneration || !_content.hasIndex(contentIndex)) {
        co_return;
    }
    _animateScroll = true;
    // The ident is kept instead of the index, as the list may change between frames.
    const std::string target = _content[contentIndex]->ident;
    const float bottom = viewBounds().first;
    const auto stillListed = [&] {
        return _content.findIndex([&](const Entry& entry) { return entry->ident == target; }) >= 0;
    };
    while (generation == _scrollRoutineGeneration && _animateScroll && itemNotInRect(target, bottom) && stillListed()) {
        co_await nextFrame;
        // Checked again after the wait, before the scroll view is touched. The flag is left alone
        // here, as a newer scroll may own it.
        if (generation != _scrollRoutineGeneration || !_carousel) {
            co_return;
        }
        _scrollRect->OnRawScroll({0, _autoScrollSpeed});
    }
    _animateScroll = false;
}

std::pair<float, float> AutoBotLogWindow::viewBounds() const {
    const std::array<Vec3, 4> corners = _scrollRect->rectTransform()->worldCorners();
    return {corners[0].y, corners[1].y};
}

// Gives null when no active item shows the ident, which is normal for an entry the carousel has no
// item for.
Ref<AutoBotLogViewItem> AutoBotLogWindow::viewOf(const std::string& ident) const {
    for (const Ref<AutoBotLogViewItem>& item : _scrollItems) {
        if (item && item->object()->activeSelf() && item->Data() && item->Data()->ident == ident) {
            return item;
        }
    }
    return nullptr;
}

bool AutoBotLogWindow::itemNotInRect(const std::string& ident, float bottom) const {
    const Ref<AutoBotLogViewItem> item = viewOf(ident);
    // An entry without an item counts as not reached, so scrolling goes on until one exists. With
    // the view's bottom at -300, an item whose lower edge is at -340 is still outside, and one at
    // -300 has arrived.
    return !item || item->rectTransform()->worldCorners()[0].y < bottom;
}

void AutoBotLogWindow::onScrollerDrag() {
    _animateScroll = false;
}

// Claims

bool AutoBotLogWindow::HasunclaimedOnScreen() const {
    const auto [bottom, top] = viewBounds();
    for (const Ref<AutoBotLogViewItem>& item : _scrollItems) {
        if (!item || !item->Data()) {
            continue;
        }
        const std::array<Vec3, 4> corners = item->rectTransform()->worldCorners();
        const GOAutoBotLogEvent& entry = *item->Data()->info;
        // The whole item must lie inside the view; one cut off at either edge does not count.
        if (corners[0].y >= bottom && corners[1].y <= top && entry.type == GOAutoBotLogType::battle &&
            !entry.is_claimed) {
            return true;
        }
    }
    return false;
}

void AutoBotLogWindow::scrollToNextunCalimedItem(const std::string& searchFromIdent) {
    const int from = _content.findIndex([&](const Entry& entry) { return entry->ident == searchFromIdent; });
    if (from < 0) {
        return;
    }
    // The search starts below the given entry and does not wrap round, so battles above it are not
    // visited.
    for (int index = from + 1; index < _content.count(); ++index) {
        if (isUnclaimed(_content[index])) {
            ScrollToItem(index);
            return;
        }
    }
}

void AutoBotLogWindow::showClaim(const std::string& ident, const Ptr<RecompenseHelper>& recompense) {
    const Ref<AutoBotLogViewItem> item = viewOf(ident);
    if (!item) {
        return;
    }
    // The claimed entry itself still counts as unclaimed until its info has is_claimed set.
    if (!HasunclaimedOnScreen()) {
        scrollToNextunCalimedItem(ident);
    }
    RewardBlender::load()->showUIWithInventory(item->claimTransform()->position(), recompense);
}

void AutoBotLogWindow::restoreClaim(const std::string& ident) {
    if (const Ref<AutoBotLogViewItem> item = viewOf(ident)) {
        // Running Init with the data the item already holds draws it afresh, without moving the
        // list.
        item->Init(item->Data());
    }
}

void AutoBotLogWindow::onClaimButtonClick(const Entry& item) {
    onClaimClick(item);
}

void AutoBotLogWindow::onOpenButtonClick(const Entry& item) {
    onOpenClick(item);
}

} // namespace tw
