/*
 * Drives both tickers from one frame update, so an item registered by a queued callback is ticked
 * in that same frame.
 */
#include "game/core/threading/HomeThreadHelper.h"

#include "base/Fields.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/core/threading/TickTackManager.h"

namespace tw {

TW_FIELDS(HomeThreadHelper);

void HomeThreadHelper::frameUpdate() {
    _homeThread->tickTack();
    _tickTackManager->tickTack();
}

} // namespace tw
