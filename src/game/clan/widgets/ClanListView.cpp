#include "game/clan/widgets/ClanListView.h"

#include "base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "game/gui/controls/carousel/CarouselScroller.h"

namespace tw {

TW_TABLE(ClanListViewCore) {}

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
