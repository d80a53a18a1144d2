/*
 * Measures and places the children of a row or column. Measuring and placing both read a child
 * through the same `sizesOf`, so the room asked for matches the room handed out. Along the main
 * axis the sizes add up with the spacing; across it the largest child decides.
 */
#include "engine/ui/layout/LinearLayoutGroup.h"

#include "base/Fields.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace tw {

TW_FIELDS(LinearLayoutGroup, _spacing, _controlWidth, _controlHeight, _expandWidth, _expandHeight, _reverse);
TW_TABLE(HorizontalLayoutGroup) {}
TW_TABLE(VerticalLayoutGroup) {}

// On an axis without control, the child's own size is both minimum and preferred, so a shortage
// can't shrink it. Expansion raises weights below 1 to 1 and keeps larger ones: with weights 3 and
// 0, a spare 80 is split 60 to 20.
LayoutSizes LinearLayoutGroup::sizesOf(RectTransform& child, int axis) const {
    const float own = child.sizeDelta()[axis];
    LayoutSizes sizes = controls(axis) ? LayoutRebuilder::sizesOf(child.object(), axis) : LayoutSizes{own, own, 0};
    if (axis == 0 ? _expandWidth : _expandHeight) {
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    }
    return sizes;
}

LayoutSizes LinearLayoutGroup::measureChildren(const Children& children, int axis) const {
    // Three children at a spacing of 10 need 20. An empty list needs its own case, as its count
    // less one would not give zero.
    const float gaps = axis == _mainAxis && !children.empty() ? _spacing * float(children.size() - 1) : 0;
    const auto combine = [&](float sum, float size) { return axis == _mainAxis ? sum + size : std::max(sum, size); };
    LayoutSizes total{gaps, gaps, 0};
    for (RectTransform* child : children) {
        const LayoutSizes sizes = sizesOf(*child, axis);
        total = {combine(total.min, sizes.min), combine(total.preferred, sizes.preferred),
                 combine(total.flexible, sizes.flexible)};
    }
    return total;
}

void LinearLayoutGroup::arrangeChildren(const Children& children, int axis) {
    if (axis == _mainAxis) {
        arrangeAlong(children);
    } else {
        arrangeAcross(children, axis);
    }
}

// Takes the list by value, because reversing it must not reorder the caller's.
void LinearLayoutGroup::arrangeAlong(Children children) {
    const int axis = _mainAxis;
    const LayoutSizes total = measureChildren(children, axis);
    const float spare = std::max(0.0f, room(axis) - total.preferred);
    // Where the room falls between minimum and preferred: totals of 100 and 200 in a room of 150
    // give 0.5, so each child gets half of its extra wish.
    const float towardsPreferred = math::inverseLerp(total.min, total.preferred, room(axis));
    const float sparePerWeight = total.flexible > 0 ? spare / total.flexible : 0;
    if (_reverse) {
        std::reverse(children.begin(), children.end());
    }
    // With weights the cells use up the spare room; without them it shifts the whole run.
    float start = total.flexible > 0 ? 0 : spare * alignmentOn(axis);
    for (RectTransform* child : children) {
        const LayoutSizes sizes = sizesOf(*child, axis);
        const float cell = math::lerp(sizes.min, sizes.preferred, towardsPreferred) + sizes.flexible * sparePerWeight;
        const float length = controls(axis) ? cell : sizes.preferred;
        place(*child, axis, start + (cell - length) * alignmentOn(axis), length);
        // Advances by the cell, not the length, so an uncontrolled child keeps its share as space
        // round it.
        start += cell + _spacing;
    }
}

void LinearLayoutGroup::arrangeAcross(const Children& children, int axis) {
    for (RectTransform* child : children) {
        const LayoutSizes sizes = sizesOf(*child, axis);
        const float most = sizes.flexible > 0 && controls(axis) ? room(axis) : std::min(room(axis), sizes.preferred);
        // The minimum is applied last and wins over the room: a child of fixed size 120 stays 120
        // in a room of 100.
        const float length = std::max(most, sizes.min);
        place(*child, axis, alignedStart(axis, length), length);
    }
}

} // namespace tw
