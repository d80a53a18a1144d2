#include "game/clan/widgets/ClanListView.h"

#include "base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "game/gui/controls/carousel/CarouselScroller.h"

namespace tw {

TW_TABLE(ClanListViewCore) {}

// The row templates of these lists embed their player or clan card, sized by the template, so a list loads no card into
// its template when it is made.
void ClanListViewCore::clearData() {
    destroyRows(_items);
}

void ClanListViewCore::listenForEnd(CarouselCore& carousel) {
    carousel.swapEnd += bind(this, [this] { onGetNextElements(); });
}

void ClanListViewCore::whenDestroyed() {
    clearData();
    RowsView::whenDestroyed();
}

} // namespace tw
