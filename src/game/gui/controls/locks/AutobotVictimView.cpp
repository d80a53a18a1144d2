/*
 * Shows or hides a lock and turns its gears only while it shows.
 */
#include "game/gui/controls/locks/AutobotVictimView.h"

#include "base/Fields.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"

namespace tw {

TW_FIELDS(AutobotVictimView, _lockCanvasGroup, _bigGear, _littleGear);

void AutobotVictimView::setIsLocked(bool locked) {
    // Stores the new state and compares the old one in a single step, so repeated calls leave the
    // gears alone.
    if (std::exchange(_locked, locked) == locked) {
        return;
    }
    _lockCanvasGroup->setAlpha(locked ? 1 : 0);
    for (const Ref<TweenAnimation>& gear : {_bigGear, _littleGear}) {
        locked ? gear->play() : gear->pause();
    }
}

} // namespace tw
