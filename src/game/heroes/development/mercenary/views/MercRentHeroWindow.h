#pragma once

#include "game/data/mercenary/MarketRecords.h"
#include "game/heroes/development/mercenary/views/MercenaryWindow.h"

namespace tw {

class IGUITimer;
class RentHeroItem;

/// The player's heroes on the market: each with its card, its price (which may be changed within its range) and the
/// battles it has served; a button offers another hero while rent slots are free.
class MercRentHeroWindow : public MercenaryWindow {
    TW_CLASS(MercRentHeroWindow, MercenaryWindow);

public:
    Action<> onRentHeroClick;
    /// (hero id, price)
    Action<const std::string&, int> onPriceChange;

    void setTimer(double secondsToStop);
    /// Rent slots still free.
    void setDiffLimit(int free);
    void setPrepareNothing();
    void writeRentHeroList(const List<Ptr<RentHeroGO>>& heroes);
    const List<Ref<RentHeroItem>>& items() const { return _items; }

protected:
    void whenCreated() override;

private:
    Ref<Text> _timer;
    Ref<SceneObject> _list;
    Ref<RentHeroItem> _itemTemplate;
    Ref<Button> _sendToMarket;

    LazyInjection<IGUITimer> _guiTimer;
    List<Ref<RentHeroItem>> _items;
};

} // namespace tw
