/*
 * Stores the sizes set for its object, returns them by axis from `layoutSizes()`, and marks the
 * object for a new layout when a field changes.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "base/Fields.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace tw {

TW_FIELDS(LayoutElement, _minWidth, _minHeight, _preferredWidth, _preferredHeight, _flexibleWidth, _flexibleHeight,
          _ignoreLayout);

void LayoutElement::change(float& field, float value) {
    // `std::exchange` stores the new value and returns the old, so setting an equal value starts
    // no layout.
    if (std::exchange(field, value) != value) {
        whenFieldsChanged();
    }
}

void LayoutElement::setIgnoreLayout(bool ignore) {
    _ignoreLayout = ignore;
    whenFieldsChanged();
}

LayoutSizes LayoutElement::layoutSizes(int axis) const {
    return axis == 0 ? LayoutSizes{_minWidth, _preferredWidth, _flexibleWidth}
                     : LayoutSizes{_minHeight, _preferredHeight, _flexibleHeight};
}

void LayoutElement::whenFieldsChanged() {
    LayoutRebuilder::markDirty(object());
}

} // namespace tw
