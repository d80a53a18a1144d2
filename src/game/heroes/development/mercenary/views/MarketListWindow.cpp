/*
 * Fills the market list window with its countdown and its tiles. Each call of initMarkets replaces
 * the former tiles, and clicks on a tile travel through the window's own event to whoever listens
 * there. The countdown is a free function, so other windows can use it with their own text.
 */
#include "game/heroes/development/mercenary/views/MarketListWindow.h"

#include "base/Fields.h"
#include "engine/ui/Text.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/gui/controls/timers/IGUITimer.h"
#include "game/heroes/development/mercenary/views/MarketItem.h"

namespace tw {

TW_FIELDS(MarketListWindow, _timer, _marketContainer, _marketPrefub);

void showEventCountdown(IGUITimer& timers, const Ref<Text>& text, double secondsToStop) {
    if (secondsToStop <= 0) {
        // The timer goes before the text is hidden, so that it does not go on updating a text
        // nobody sees.
        timers.tryRemoveTimer(text);
        text->object()->setActive(false);
        return;
    }
    text->object()->setActive(true);
    // The fraction is cut off: 90.7 seconds count down from 90.
    const auto seconds = static_cast<std::int64_t>(secondsToStop);
    const auto describe = [](TimeSpan left) { return TimeFormatter::formatTimeShortTimer(left); };
    timers.createUpdateTimer(GUITimerSettings::fromDuration(text, seconds).apply(describe));
}

void MarketListWindow::setTimer(double secondsToStop) {
    showEventCountdown(*_guiTimer.operator->(), _timer, secondsToStop);
}

void MarketListWindow::initMarkets(const List<Ptr<MarketItemGO>>& markets) {
    // The list is emptied before the tiles are destroyed, so it never holds a destroyed tile; one
    // that is already gone is skipped.
    for (const Ref<MarketItem>& tile : std::exchange(_markets, {})) {
        if (tile) {
            tile->object()->destroy();
        }
    }
    for (const Ptr<MarketItemGO>& market : markets) {
        const Ref<MarketItem> tile = instantiate(_marketPrefub, _marketContainer);
        // Forwarded through the window's own event, so that a handler added after the tiles were made hears them too.
        tile->onActionClick += bind(this, [this](MarketType type, const std::string& id, MarketStatus status) {
            onMarketClick(type, id, status);
        });
        tile->init(market);
        // Switched on after init, so the tile appears with its content in place.
        tile->object()->setActive(true);
        _markets.push_back(tile);
    }
}

} // namespace tw
