/*
 * Marks the canvas dirty whenever the mask's fields or enabled state change.
 */
#include "engine/ui/RectMask.h"

#include "base/Fields.h"
#include "engine/ui/Canvas.h"

namespace tw {

TW_FIELDS(RectMask, _padding);

void RectMask::whenFieldsChanged() {
    Canvas::markDirty(*object());
}

} // namespace tw
