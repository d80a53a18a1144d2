/*
 * Shows the hunt's cards in a carousel, with a countdown and a log below. New data goes in through
 * setData and appears with updateData, which either refreshes the living cards or builds the
 * carousel anew. The window is the carousel's factory: Create makes each card and turns its
 * presses into events that carry the item's id.
 */
#include "game/events/treasurehunt/views/TreasureHuntWindow.h"

#include "base/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/events/GOTreasureHunt.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/events/treasurehunt/views/TreasureHuntEventItem.h"
#include "game/events/treasurehunt/views/TreasureHuntLogItem.h"
#include "game/events/treasurehunt/views/TreasureHuntLogView.h"
#include "game/gui/controls/carousel/CarouselScroller.h"
#include "game/gui/controls/timers/IGUITimer.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {
namespace {

using LockStatus = TreasureHuntEventElementViewInfo::LockStatus;

// Empty when there is no hunt or no event is active in it.
std::string pickedIdent() {
    const Ptr<GOTreasureHunt>& hunt = service<IPlayerState>()->state()->thunt;
    return hunt && hunt->active ? hunt->active->ident : std::string();
}

} // namespace

TW_FIELDS(TreasureHuntWindow, _scrollRect, _cardTemplate, _timerText, _logView, _bannerButton);

void TreasureHuntWindow::whenCreated() {
    GUIDialog::whenCreated();
    setWindowSpecialized(WindowSpecialized::Pve);
    // Hidden until updateTimer brings an end time above 0.
    _timerText->object()->setActive(false);
    _bannerButton->onClick += bind(this, [this] { onBanner(); });
}

void TreasureHuntWindow::whenDestroyed() {
    // The timer is keyed by the text it writes to, so it is removed before that text goes away
    // with the window.
    service<IGUITimer>()->tryRemoveTimer(_timerText);
    if (_carousel) {
        _carousel->Clear();
    }
    destroyCards();
    GUIDialog::whenDestroyed();
}

void TreasureHuntWindow::show(bool modal) {
    GUIDialog::show(modal);
    _logView->initScrollPosition();
}

void TreasureHuntWindow::setData(List<Ptr<TreasureHuntEventElementInfo>> data) {
    _data = std::move(data);
    // Dropping the cards makes the next updateData build a new carousel; with cards left, it would
    // only refresh the ones made for the old list.
    destroyCards();
}

void TreasureHuntWindow::updateData() {
    if (_carousel && !_scrollItems.empty()) {
        _carousel->UpdateCurrentItems();
    } else {
        createCarousel();
    }
}

void TreasureHuntWindow::updateTimer(std::int64_t expiredAt) {
    const Ptr<IGUITimer> timer = service<IGUITimer>();
    // Removed even when a new timer follows, so that two timers never write to the same text.
    timer->tryRemoveTimer(_timerText);
    _timerText->object()->setActive(expiredAt > 0);
    if (expiredAt > 0) {
        timer->createUpdateTimer(GUITimerSettings::fromStop(_timerText, expiredAt).apply([](TimeSpan left) {
            return TimeFormatter::formatTimeLong(left);
        }));
    }
}

void TreasureHuntWindow::updateLog(const List<Ptr<GOTreasureHuntLogItem>>& log) {
    _logView->updateContent(log.map([](const auto& entry) { return make<TreasureHuntLogItemData>(entry); }));
}

Ref<ICarouselItem<Ptr<TreasureHuntEventElementInfo>>> TreasureHuntWindow::Create(const Ref<RectTransform>& parent) {
    const Ref<TreasureHuntEventItem> card = instantiate(_cardTemplate, parent);
    card->object()->setActive(true);
    // The id is read from the card at the moment of the press, so it fits whatever data the card
    // holds by then.
    card->SetEnvironment(
        bind(this, [this](const Ref<TreasureHuntEventItem>& item) { onFight(item->Data()->itemId); }),
        bind(this, [this](const Ref<TreasureHuntEventItem>& item) { onSelect(item->Data()->itemId); }));
    _scrollItems.push_back(card);
    return card;
}

void TreasureHuntWindow::createCarousel() {
    if (_carousel) {
        _carousel->Clear();
    }
    destroyCards();
    _carousel = make<Carousel<Ptr<TreasureHuntEventElementInfo>>>(_scrollRect, this);
    _carousel->ResetScroller();
    const std::optional<int> first = getFirstIndex();
    const int centre = GUIUtils::getCenterElementNumber(_scrollRect, _cardTemplate->rectTransform());
    // Starts the carousel so that the wanted card stands in the middle: with card 7 and centre 2
    // it begins at 5. Card 1 would need a start of -1, so such cards, like the case of no wanted
    // card, begin at the front.
    if (first && *first >= centre) {
        _carousel->Init(
            _data, false,
            bind(this, [this] { GUIUtils::scrollInitCallback(_scrollRect, _cardTemplate->rectTransform()); }),
            *first - centre);
    } else {
        _carousel->Init(_data);
    }
}

// The last card that can be picked or fought, else the picked one.
std::optional<int> TreasureHuntWindow::getFirstIndex() const {
    // Runs from the end, so with cards 0 and 1 free and 2 locked it returns 1. An empty list
    // starts at -1 and skips both loops.
    for (int index = _data.count() - 1; index >= 0; --index) {
        if (_data[index]->viewInfo().lockStatus == LockStatus::None) {
            return index;
        }
    }
    const std::string picked = pickedIdent();
    // The check for an empty ident sits in the loop condition, so with nothing picked no card is
    // compared.
    for (int index = _data.count() - 1; index >= 0 && !picked.empty(); --index) {
        if (_data[index]->itemId == picked) {
            return index;
        }
    }
    return std::nullopt;
}

void TreasureHuntWindow::destroyCards() {
    for (const Ref<TreasureHuntEventItem>& card : _scrollItems) {
        if (card) {
            card->object()->destroy();
        }
    }
    // updateData takes an empty list as the sign that the carousel must be rebuilt.
    _scrollItems.clear();
}

} // namespace tw
