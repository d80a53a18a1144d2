/*
 * Lists the player's heroes on the market in a carousel and passes on two requests: to offer
 * another hero and to change a price. Each listing destroys the former items and builds a new
 * carousel, which gets its items from `Create`. `_items` holds those items, so they can be
 * destroyed at the next listing or with the window. When no further hero can be offered, the
 * button goes and the list grows into its place.
 */
#include "game/heroes/development/mercenary/views/MercRentHeroWindow.h"

#include "base/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/gui/controls/carousel/Carousel.h"
#include "game/gui/controls/carousel/CarouselScroller.h"
#include "game/heroes/development/mercenary/views/MarketListWindow.h"
#include "game/heroes/development/mercenary/views/RentHeroItem.h"

namespace tw {
namespace {

constexpr int kExtraItems = 2;

} // namespace

TW_FIELDS(MercRentHeroWindow, _timer, _scroller, _itemTemplate, _sendToMarket, _scrollContent);

void MercRentHeroWindow::whenCreated() {
    MercenaryWindow::whenCreated();
    _itemTemplate->object()->setActive(false);
    // Earlier handlers are dropped, so a tap makes one request.
    _sendToMarket->onClick.clear();
    _sendToMarket->onClick += bind(this, [this] { onRentHeroClick.callIfSet(); });
    setWindowSpecialized(WindowSpecialized::Collection);
}

void MercRentHeroWindow::whenDestroyed() {
    // The carousel lets go of its items before `clearData` destroys them.
    if (_carousel) {
        _carousel->Clear();
    }
    clearData();
    MercenaryWindow::whenDestroyed();
}

void MercRentHeroWindow::setTimer(double secondsToStop) {
    showEventCountdown(*_guiTimer.operator->(), _timer, secondsToStop);
}

void MercRentHeroWindow::setDiffLimit(int free) {
    _sendToMarket->object()->setActive(free > 0);
    // With 2 slots free the button shows and the height is left alone; with 0 it goes and the list
    // grows.
    if (free == 0) {
        growList();
    }
}

void MercRentHeroWindow::setPrepareNothing() {
    _sendToMarket->object()->setActive(false);
    growList();
}

/// The list takes the room of the button that went.
void MercRentHeroWindow::growList() {
    // Only the height changes; the width is kept.
    _scrollContent->setSize({_scrollContent->size().x, FullListHeight});
}

void MercRentHeroWindow::clearData() {
    // `_items` is emptied first, so it never holds an item that is being destroyed.
    for (const Ref<RentHeroItem>& item : std::exchange(_items, {})) {
        if (item) {
            item->object()->destroy();
        }
    }
}

void MercRentHeroWindow::writeRentHeroList(const List<Ptr<RentHeroGO>>& heroes) {
    // The old items go before `Init`, as `Create` adds the new ones to the same list.
    clearData();
    setLoadingActive(false);
    _carousel = make<Carousel<Ptr<RentHeroGO>>>(_scroller, this, Action<const Carousel<Ptr<RentHeroGO>>::ItemRef&>(),
                                                std::nullopt, kExtraItems);
    _carousel->ResetScroller();
    _carousel->Init(heroes);
}

Ref<ICarouselItem<Ptr<RentHeroGO>>> MercRentHeroWindow::Create(const Ref<RectTransform>& parent) {
    const Ref<RentHeroItem> item = instantiate(_itemTemplate, parent);
    // The template is kept hidden, so its copy has to be switched on.
    item->object()->setActive(true);
    // The item asks the window at each change, so a presenter that lets go of the window leaves no item sending.
    item->SetEnvironment(bind(this, [this](const std::string& id, int price) { onPriceChange.callIfSet(id, price); }));
    _items.push_back(item);
    return item;
}

} // namespace tw
