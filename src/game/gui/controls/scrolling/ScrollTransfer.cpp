/*
 * Sends pointer events on to `target`. With `dontTransferIfUse` set, each drag step is judged by
 * its direction, and `_startedDrag` tells whether the target has been sent a begin without an end.
 * A drag that changes direction midway thus reaches it as separate, properly closed drags.
 */
#include "game/gui/controls/scrolling/ScrollTransfer.h"

#include "base/Fields.h"
#include "engine/ui/controls/ScrollRect.h"

namespace tw {

TW_TABLE(ScrollTransfer) {
    TW_MEMBERS(dontTransferIfUse);
    TW_OPTIONAL(target);
}

void ScrollTransfer::pass(PointerEvent kind, PointerEventData& event) const {
    if (target) {
        PointerEvents::send(target, kind, event);
    }
}

bool ScrollTransfer::goesAcross(Vec2 step) const {
    const Ref<ScrollRect> own = getComponent<ScrollRect>();
    const float steepness = std::abs(step.y) - std::abs(step.x);
    // For a view that scrolls only vertically, a step of (5, 2) gives -3 and passes, while (2, 5)
    // gives 3 and does not. An exact diagonal never passes.
    return (steepness > 0 && !(own && own->vertical)) || (steepness < 0 && !(own && own->horizontal));
}

void ScrollTransfer::onPotentialDrag(PointerEventData& event) {
    pass(PointerEvent::PotentialDrag, event);
}

void ScrollTransfer::onScroll(PointerEventData& event) {
    pass(PointerEvent::Scroll, event);
}

void ScrollTransfer::onBeginDrag(PointerEventData& event) {
    pass(PointerEvent::BeginDrag, event);
    _startedDrag = true;
}

void ScrollTransfer::onEndDrag(PointerEventData& event) {
    pass(PointerEvent::EndDrag, event);
    _startedDrag = false;
}

void ScrollTransfer::onDrag(PointerEventData& event) {
    if (dontTransferIfUse && !goesAcross(event.delta)) {
        if (_startedDrag) {
            onEndDrag(event);
        }
        return;
    }
    if (!_startedDrag) {
        onBeginDrag(event);
    }
    pass(PointerEvent::Drag, event);
}

} // namespace tw
