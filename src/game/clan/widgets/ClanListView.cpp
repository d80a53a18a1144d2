#include "game/clan/widgets/ClanListView.h"

#include "base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "game/gui/controls/carousel/CarouselScroller.h"

namespace tw {

TW_TABLE(ClanListViewCore) {
    TW_MEMBERS(_scrollRect);
    TW_OPTIONAL(_emptyText);
}

void ClanListViewCore::clearData() {
    for (const Ref<Component>& row : _items) {
        if (row) {
            row->object()->destroy();
        }
    }
    _items.clear();
}

void ClanListViewCore::listenForEnd(CarouselCore& carousel) {
    carousel.swapEnd += bind(this, [this] { onGetNextElements(); });
}

void ClanListViewCore::whenDestroyed() {
    clearData();
    GUIView::whenDestroyed();
}

} // namespace tw
