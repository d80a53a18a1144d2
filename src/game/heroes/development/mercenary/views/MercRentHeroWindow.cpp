#include "game/heroes/development/mercenary/views/MercRentHeroWindow.h"

#include "base/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/scene/SceneUtils.h"
#include "game/heroes/development/mercenary/views/MarketListWindow.h"
#include "game/heroes/development/mercenary/views/RentHeroItem.h"

namespace tw {

TW_FIELDS(MercRentHeroWindow, _timer, _list, _itemTemplate, _sendToMarket);

void MercRentHeroWindow::whenCreated() {
    MercenaryWindow::whenCreated();
    _itemTemplate->object()->setActive(false);
    _sendToMarket->onClick += bind(this, [this] { onRentHeroClick.callIfSet(); });
}

void MercRentHeroWindow::setTimer(double secondsToStop) {
    showEventCountdown(*_guiTimer.operator->(), _timer, secondsToStop);
}

void MercRentHeroWindow::setDiffLimit(int free) {
    _sendToMarket->object()->setActive(free > 0);
}

void MercRentHeroWindow::setPrepareNothing() {
    _sendToMarket->object()->setActive(false);
}

void MercRentHeroWindow::writeRentHeroList(const List<Ptr<RentHeroGO>>& heroes) {
    SceneUtils::destroyChildren(_list, true);
    _items.clear();
    setLoadingActive(false);
    for (const Ptr<RentHeroGO>& hero : heroes) {
        const Ref<RentHeroItem> item = instantiate(_itemTemplate, _list);
        item->object()->setActive(true);
        item->onPriceChange =
            bind(this, [this](const std::string& id, int price) { onPriceChange.callIfSet(id, price); });
        item->init(hero);
        _items.push_back(item);
    }
}

} // namespace tw
