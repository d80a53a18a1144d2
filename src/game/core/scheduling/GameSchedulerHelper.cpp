/*
 * Gives due one-shot calls their turn before the periodic ones, within the same frame update.
 */
#include "game/core/scheduling/GameSchedulerHelper.h"

#include "base/Fields.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/core/scheduling/ITimer.h"

namespace tw {

TW_FIELDS(GameSchedulerHelper);

void GameSchedulerHelper::frameUpdate() {
    _scheduler->tickTack();
    _timer->tickTack();
}

} // namespace tw
