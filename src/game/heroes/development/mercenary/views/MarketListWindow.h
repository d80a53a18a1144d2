#pragma once

#include "game/data/mercenary/MarketRecords.h"
#include "game/heroes/development/mercenary/views/MercenaryWindow.h"

namespace tw {

class IGUITimer;
class MarketItem;

/// The first window of the mercenary market: the time left of the event, the two limits, and one tile for each way in.
/// The presenter holds this class itself: the list has one view, so no view interface stands between them.
class MarketListWindow : public MercenaryWindow {
    TW_CLASS(MarketListWindow, MercenaryWindow);

public:
    Event<MarketType, const std::string&, MarketStatus> onMarketClick;

    void setTimer(double secondsToStop);
    void initMarkets(const List<Ptr<MarketItemGO>>& markets);
    const List<Ref<MarketItem>>& markets() const { return _markets; }

private:
    Ref<Text> _timer;
    Ref<SceneObject> _marketContainer;
    Ref<MarketItem> _marketPrefub;

    List<Ref<MarketItem>> _markets;
    LazyInjection<IGUITimer> _guiTimer;
};

/// Counts a text down to the end of the event; at 0 or below it hides the text.
void showEventCountdown(IGUITimer& timers, const Ref<Text>& text, double secondsToStop);

} // namespace tw
