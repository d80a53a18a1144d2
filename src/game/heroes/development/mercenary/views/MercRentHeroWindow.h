#pragma once

#include "game/data/mercenary/MarketRecords.h"
#include "game/gui/controls/carousel/ICarouselItem.h"
#include "game/heroes/development/mercenary/views/MercenaryWindow.h"

namespace tw {

class CarouselScroller;
class IGUITimer;
class RectTransform;
class RentHeroItem;
template <class TData>
class Carousel;

/// The player's heroes on the market: each with its card, its price (which may be changed within its range) and the
/// battles it has served; a button offers another hero while rent slots are free.
class MercRentHeroWindow : public MercenaryWindow, public ICarouselFactory<Ptr<RentHeroGO>> {
    TW_CLASS(MercRentHeroWindow, MercenaryWindow);

public:
    /// The list's height once the button below it has gone.
    static constexpr float FullListHeight = 1339.3f;

    Action<> onRentHeroClick;
    /// (hero id, price)
    Action<const std::string&, int> onPriceChange;

    void setTimer(double secondsToStop);
    /// Rent slots still free.
    void setDiffLimit(int free);
    void setPrepareNothing();
    void writeRentHeroList(const List<Ptr<RentHeroGO>>& heroes);
    const List<Ref<RentHeroItem>>& items() const { return _items; }

    Ref<ICarouselItem<Ptr<RentHeroGO>>> Create(const Ref<RectTransform>& parent) override;

protected:
    void whenCreated() override;
    void whenDestroyed() override;

private:
    void clearData();
    void growList();

    Ref<Text> _timer;
    Ref<CarouselScroller> _scroller;
    Ref<RentHeroItem> _itemTemplate;
    Ref<Button> _sendToMarket;
    Ref<RectTransform> _scrollContent;

    LazyInjection<IGUITimer> _guiTimer;
    Ptr<Carousel<Ptr<RentHeroGO>>> _carousel;
    List<Ref<RentHeroItem>> _items;
};

} // namespace tw
