/*
 * Announces a gesture by its widget's name through a static event, after filling in missing
 * settings and settling a random choice.
 */
#include "game/battle/scene/cutscenes/ShowGestureGlobal.h"

#include "base/Fields.h"
#include "game/graphics/VisualRandom.h"

namespace tw {

TW_ENUM_VALUES(GestureType, Click, MultiClick, Free, Circle, ClickFree, CircleFree, MultiSelect, Tap, SwipeLeft,
               SwipeRight, SwipeUp, SwipeDown);
TW_ENUM_VALUES(ShowGestureGlobal::Filters, None, Selector, Regular, Free, Crit);

TW_TABLE(ShowGestureGlobal) {
    TW_MEMBERS(filter, gestureType);
    TW_OPTIONAL(nextGesture, gestureSettings);
}

void ShowGestureGlobal::Trigger() {
    if (!gestureSettings) {
        gestureSettings = make<GestureChangedMeta>();
    }
    // A copy, so that an item set to `Free` chooses afresh at each `Trigger`.
    GestureType shown = gestureType;
    if (shown == GestureType::Free) {
        shown = visualRandom().next(2) == 0 ? GestureType::CircleFree : GestureType::ClickFree;
    }
    // An item with no `nextGesture` is reported as the last.
    onShowGesture(filter, enumName(shown), gestureSettings, !nextGesture);
}

} // namespace tw
