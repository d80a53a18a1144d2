#pragma once

#include "engine/ui/RectTransform.h"
#include "game/gui/controls/carousel/Carousel.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class CarouselScroller;

/// The base of the lists whose rows are clan rows over a carousel: a league's division, a clan ladder. The rows are
/// copies of a hidden row template; the list makes them as the carousel asks and lets them all go at once.
template <class TRow, class TData>
class ClanView : public GUIView, public ICarouselFactory<TData> {
public:
    Ref<ICarouselItem<TData>> Create(const Ref<RectTransform>& parent) override {
        const Ref<TRow> row = instantiate(rowTemplate(), parent);
        row->object()->setActive(true);
        initElement(row);
        _rows.push_back(row);
        return row;
    }

    /// Shows the entries from the first, in their order.
    void setContent(List<TData> content) {
        clearRows();
        _carousel = make<Carousel<TData>>(_scrollRect, this);
        _carousel->ResetScroller();
        _carousel->Init(std::move(content));
    }

    void clearRows() {
        for (const Ref<TRow>& row : _rows) {
            if (row) {
                row->object()->destroy();
            }
        }
        _rows.clear();
    }

protected:
    virtual const Ref<TRow>& rowTemplate() const = 0;
    /// Wires a new row's own events.
    virtual void initElement(const Ref<TRow>&) {}

    Ref<CarouselScroller> _scrollRect;
    Ptr<Carousel<TData>> _carousel;
    List<Ref<TRow>> _rows;
};

} // namespace tw
