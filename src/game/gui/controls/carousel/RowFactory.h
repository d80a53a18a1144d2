#pragma once

#include "engine/scene/SceneObject.h"
#include "game/gui/controls/carousel/Carousel.h"

namespace tw {

/// The item factory of a list whose rows are copies of one hidden row template: each new row is made active under its
/// parent, and the list learns of it through `rowMade`.
template <class TRow, class TData>
class RowFactory : public ICarouselFactory<TData> {
public:
    Ref<ICarouselItem<TData>> Create(const Ref<RectTransform>& parent) override {
        const Ref<TRow> row = instantiate(rowTemplate(), parent);
        row->object()->setActive(true);
        rowMade(row);
        return row;
    }

    /// Every shown row binds its entry again.
    void updateCurrentItems() {
        if (_carousel) {
            _carousel->UpdateCurrentItems();
        }
    }

protected:
    virtual const Ref<TRow>& rowTemplate() const = 0;
    virtual void rowMade(const Ref<TRow>& row) = 0;

    Ptr<Carousel<TData>> _carousel;
};

} // namespace tw
