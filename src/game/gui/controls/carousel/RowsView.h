#pragma once

#include "engine/scene/SceneObject.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class CarouselScroller;

/// What every scrolling list of rows has, whatever its rows show: the scroller that holds them, the optional text that
/// stands in for no rows, and the way its rows go when the list is cleared.
class RowsView : public GUIView {
    TW_CLASS(RowsView, GUIView);

protected:
    /// Destroys every row that is still there, and forgets them all.
    template <class TRow>
    static void destroyRows(List<Ref<TRow>>& rows) {
        for (const Ref<TRow>& row : rows) {
            if (row) {
                row->object()->destroy();
            }
        }
        rows.clear();
    }

    Ref<CarouselScroller> _scrollRect;
    Ref<SceneObject> _emptyText;
};

} // namespace tw
