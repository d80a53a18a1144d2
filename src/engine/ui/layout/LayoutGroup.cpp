/*
 * Does the part of a layout that groups share. For each axis `measure()` adds the padding to what
 * the subclass measured and stores the sum for `layoutSizes()`. Later `arrange()` hands the same
 * choice of children to the subclass, which can position them through `alignedStart()` and
 * `place()`.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "base/Fields.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace tw {

TW_FIELDS(LayoutGroup, _padding, _alignment);

LayoutGroup::Children LayoutGroup::children() const {
    Children result;
    for (const Ptr<SceneObject>& child : object()->childList()) {
        RectTransform* rect = child->activeSelf() ? RectTransform::pointerOf(child.get()) : nullptr;
        // A disabled `LayoutElement` cannot take its object out of the layout.
        const Ref<LayoutElement> element = rect ? child->getComponent<LayoutElement>() : nullptr;
        if (rect && !(element && element->enabled() && element->ignoreLayout())) {
            result.push_back(rect);
        }
    }
    return result;
}

void LayoutGroup::measure(int axis) {
    const LayoutSizes content = measureChildren(children(), axis);
    const float padding = _padding.total()[axis];
    _sizes[axis] = {content.min + padding, content.preferred + padding, content.flexible};
}

void LayoutGroup::arrange(int axis) {
    arrangeChildren(children(), axis);
}

float LayoutGroup::room(int axis) const {
    return rectTransform()->size()[axis] - _padding.total()[axis];
}

float LayoutGroup::alignmentOn(int axis) const {
    return axis == 0 ? fractionFromLeft(_alignment) : fractionFromTop(_alignment);
}

float LayoutGroup::alignedStart(int axis, float length) const {
    // Negative when the content is too long: 200 in a room of 100, centred, starts at -50 and
    // sticks out equally at both ends.
    return (room(axis) - length) * alignmentOn(axis);
}

void LayoutGroup::place(RectTransform& child, int axis, float start, float length) const {
    const Vec2 topLeft(0, 1);
    child.setAnchors(topLeft, topLeft);
    child.setSizeOnAxis(axis, length);
    Vec2 position = child.anchoredPosition();
    // Turns the edge into the pivot's position: left padding 10, start 50, length 100 and pivot
    // 0.5 give 110. Upwards is positive, so vertical positions are negative below the top.
    position[axis] = axis == 0 ? _padding.left + start + length * child.pivot().x
                               : -_padding.top - start - length * (1 - child.pivot().y);
    child.setAnchoredPosition(position);
}

void LayoutGroup::whenFieldsChanged() {
    LayoutRebuilder::markDirty(object());
}

} // namespace tw
