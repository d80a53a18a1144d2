/*
 * Sets its object's size on an axis to the minimum or preferred size that
 * `LayoutRebuilder::sizesOf` gathers; setting a mode only marks the object, and the resizing waits
 * for `fit()`.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "base/Fields.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace tw {

TW_ENUM_VALUES(FitMode, Unconstrained, Min, Preferred);
TW_FIELDS(ContentSizeFitter, _horizontal, _vertical);

void ContentSizeFitter::setHorizontalFit(FitMode mode) {
    _horizontal = mode;
    whenFieldsChanged();
}

void ContentSizeFitter::setVerticalFit(FitMode mode) {
    _vertical = mode;
    whenFieldsChanged();
}

void ContentSizeFitter::fit(int axis) {
    const FitMode mode = axis == 0 ? _horizontal : _vertical;
    // An unconstrained axis keeps the size it has.
    if (mode != FitMode::Unconstrained) {
        const LayoutSizes sizes = LayoutRebuilder::sizesOf(object(), axis);
        rectTransform()->setSizeOnAxis(axis, mode == FitMode::Min ? sizes.min : sizes.preferred);
    }
}

void ContentSizeFitter::whenFieldsChanged() {
    LayoutRebuilder::markDirty(object());
}

} // namespace tw
