/*
 * Registers the scroller as a member and the empty-list text as optional.
 */
#include "game/gui/controls/carousel/RowsView.h"

#include "base/Fields.h"
#include "game/gui/controls/carousel/CarouselScroller.h"

namespace tw {

TW_TABLE(RowsView) {
    TW_MEMBERS(_scrollRect);
    TW_OPTIONAL(_emptyText);
}

} // namespace tw
