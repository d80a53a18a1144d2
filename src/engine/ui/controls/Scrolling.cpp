/*
 * Computes where scrolled content lies against its view, using rectangles in the view's space and
 * no state. The bounds come first, and the overshoot, the normalized position and the shift to a
 * wanted position are worked out from them.
 */
#include "engine/ui/controls/Scrolling.h"

#include "engine/ui/RectTransform.h"

namespace tw::Scrolling {

float rubber(float overshoot, float viewLength) {
    constexpr float kGive = 0.55f;
    if (viewLength <= 0) {
        return 0;
    }
    // With a view of 100, an overshoot of 100 gives (1 - 1 / 1.55) * 100, about 35; the sign is
    // put back for the other end.
    return math::sign(overshoot) * (1 - 1 / (std::abs(overshoot) * kGive / viewLength + 1)) * viewLength;
}

Rect boundsIn(const RectTransform& view, const RectTransform& inner) {
    Rect bounds = inner.rect();
    for (SceneObject* step = inner.object().get(); step && view.object() != step; step = step->parentPointer()) {
        // Each step goes from an object's own space to its parent's, scale first and then
        // position. The walk stops before the view, so the view's own scale is left out; rotation
        // is not applied.
        const Vec2 scale = step->transform()->localScale().xy();
        bounds = {step->transform()->localPosition().xy() + bounds.min() * scale, bounds.size() * scale};
    }
    return bounds;
}

Rect contentBounds(const RectTransform& view, const RectTransform& content) {
    const Rect bounds = boundsIn(view, content);
    // Content of 60 in a view of 100 misses 40; with a pivot of 0.5 its low edge moves down by 20
    // and its size becomes 100.
    const Vec2 missing = Vec2::max(Vec2::zero(), view.size() - bounds.size());
    return {bounds.min() - missing * content.pivot(), bounds.size() + missing};
}

Vec2 overshoot(const Rect& view, const Rect& content) {
    // Positive when the content's low edge has come inside the view, negative when its high edge
    // has, so subtracting it from the content's position closes the gap.
    Vec2 past =
        Vec2::max(Vec2::zero(), content.min() - view.min()) + Vec2::min(Vec2::zero(), content.max() - view.max());
    for (int axis = 0; axis < 2; ++axis) {
        past[axis] = std::abs(past[axis]) < kRestingDistance ? 0 : past[axis];
    }
    return past;
}

Vec2 normalizedPosition(const Rect& view, const Rect& content) {
    Vec2 position;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = content.size()[axis] - view.size()[axis];
        const float before = view.min()[axis] - content.min()[axis];
        // Content of 300 in a view of 100 hides 200, so 50 hidden before the view gives 0.25. With
        // next to nothing hidden the quotient would be meaningless, and the answer is one end or
        // the other.
        position[axis] = hidden > kRestingDistance ? before / hidden : before > kRestingDistance ? 1 : 0;
    }
    return position;
}

float shiftTo(const Rect& view, const Rect& content, int axis, float position) {
    // Solves normalizedPosition for the content's low edge and subtracts where that edge is now.
    return view.min()[axis] - position * (content.size() - view.size())[axis] - content.min()[axis];
}

} // namespace tw::Scrolling
