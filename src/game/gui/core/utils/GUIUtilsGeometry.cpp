/*
 * Places rectangles within their parents or the screen, tests which areas contain others, and
 * finds what a pointer is over. Corners come in the order bottom left, top left, top right, bottom
 * right, and the containment tests reduce one rectangle to a `Rect` and check the other's corners
 * against it. The pointer tests with raycasters build on one another, from one raycaster to a list
 * and then to a target object. Nothing is kept between calls; positions, touches and the screen's
 * size are read afresh.
 */
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/events/Raycaster.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/Position.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw::GUIUtils {

Vec2 getScreenPosition(RectRef rect, const Ref<Canvas>& rootCanvas) {
    const Ref<Canvas> canvas = rootCanvas ? rootCanvas : SceneUtils::findRoot<Canvas>(rect);
    // It is the pivot that is measured, so a rectangle with its pivot at an edge may count for
    // another quarter than its middle would.
    return (rect->position() - canvas->transform()->position()).xy();
}

ScreenPart getScreenPart(RectRef rect, const Ref<Canvas>& rootCanvas) {
    const Vec2 position = getScreenPosition(rect, rootCanvas);
    if (position.y > 0) {
        return position.x > 0 ? ScreenPart::RightUp : ScreenPart::LeftUp;
    }
    return position.x > 0 ? ScreenPart::RightDown : ScreenPart::LeftDown;
}

ScreenPart getScreenPart(RectRef rect, Vec2& minOverlap, Vec2& maxOverlap) {
    const Ref<Canvas> canvas = SceneUtils::findRoot<Canvas>(rect);
    const Corners own = rect->worldCorners();
    const Corners outer = canvas->rectTransform()->worldCorners();
    // A negative x here means that the rectangle reaches past the canvas's left edge, and a
    // positive x in `maxOverlap` that it reaches past the right one. Both y values are measured
    // from the bottom edge.
    minOverlap = (own[0] - outer[0]).xy();
    maxOverlap = (own[3] - outer[3]).xy();
    return getScreenPart(rect, canvas);
}

void positionCenter(RectRef rect) {
    rect->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->setAnchoredPosition({});
}

void positionCorner(RectRef rect, Vec2 part) {
    const Vec2 corner{part.x < 0 ? 0.0f : 1.0f, part.y < 0 ? 0.0f : 1.0f};
    // The pivot is the opposite corner, which is what puts the rectangle outside. For a `part` of
    // (1, -1) the corner is (1, 0) and the pivot (0, 1), so its top left touches the parent's
    // bottom right. A zero counts as positive.
    rect->setPivot(Vec2::one() - corner);
    rect->setAnchors(corner, corner);
    rect->setAnchoredPosition({});
}

void fillParent(RectRef rect, bool byScale, Vec2 offset, Slouch at) {
    if (byScale) {
        // One factor serves both axes, so the proportions stay and the height need not match the
        // parent's. The rectangle's own width must not be zero; `offset` and `at` play no part in
        // this branch.
        const float scale = RectTransform::of(rect->object()->parent())->size().x / rect->size().x;
        // A flat depth would leave no inverse, and everything placed below by its place in the world would land at the
        // origin.
        rect->setLocalScale({scale, scale, 1});
        positionCenter(rect);
        return;
    }
    rect->setLocalScale(Vec3::one());
    // Only the depth of this stays: the offsets below place the rectangle.
    rect->setLocalPosition(Vec3::one());
    rect->setAnchors(Vec2::zero(), Vec2::one());
    if (at == Slouch::Beginning) {
        // A positive offset pushes the top right corner out beyond the parent, and a negative one
        // pulls it in. In the other two cases a positive offset moves the edges inwards.
        rect->setOffsets({}, offset);
    } else {
        rect->setOffsets(offset, at == Slouch::Ending ? Vec2() : -offset);
    }
}

void setAnchoredPosition(const Ref<Image>& image, const Ptr<Position2D>& position) {
    if (image && position) {
        image->rectTransform()->setAnchoredPosition(position->toVector());
    }
}

void updatePivotFromSprite(const Ref<Image>& image) {
    // A sprite's pivot is already a fraction of its size; one of no size has none worth taking.
    if (image && image->sprite() && image->sprite()->size().x != 0 && image->sprite()->size().y != 0) {
        image->rectTransform()->setPivot(image->sprite()->pivot());
    }
}

void setWidth(RectRef rect, float width) {
    rect->setSizeOnAxis(0, width);
}

void setHeight(RectRef rect, float height) {
    rect->setSizeOnAxis(1, height);
}

Vec2 homeOnScreen(Vec2 home, Vec2 placed, const Rect& drawn, Vec2 pixelsPerUnit) {
    // Works out where the piece would be drawn at `home`, whatever place it has now, so repeated
    // calls do not drift. With 2 pixels to the unit, `home` 100, `placed` 80 and a left edge at
    // 900, it would start at 940. If it is 100 wide on a screen of 1000, it ends 40 too far and
    // the result is 100 - 20 = 80.
    const Vec2 homeMin = drawn.min() + (home - placed) * pixelsPerUnit;
    const Vec2 screen = Screen::size();
    Vec2 shift;
    for (int axis = 0; axis < 2; ++axis) {
        const float high = homeMin[axis] + drawn.size()[axis];
        if (high > screen[axis]) {
            shift[axis] = screen[axis] - high;
        }
        // Tested after the far edge and with that shift included, so the start wins when both
        // edges cannot fit.
        if (homeMin[axis] + shift[axis] < 0) {
            shift[axis] = -homeMin[axis];
        }
    }
    return home + shift / pixelsPerUnit;
}

void fixDiagramOverlap(ObjectArg node) {
    constexpr float kFrontDepth = -10;
    // The depth is set, not added to, so repeated calls leave the object at the same place
    // relative to its parent.
    node->transform()->setLocalPosition(Vec3(node->transform()->localPosition().xy(), kFrontDepth));
}

void sort(const Ref<Canvas>& canvas, GUIConstant::Sorting sorting) {
    // Without the override a nested canvas follows its parent's sorting, and the layer and order
    // below would have no effect.
    canvas->setOverrideSorting(true);
    canvas->setSortingLayer("UI");
    canvas->setSortingOrder(static_cast<int>(sorting));
    canvas->object()->getOrAddComponent<GraphicRaycaster>();
}

// Two opposite corners stand for the whole rectangle, which holds as long as it is not turned.
Rect toRect(const Corners& corners) {
    return Rect::fromMinMax(corners[0].xy(), corners[2].xy());
}

Rect GetCanvasRect(RectRef rect, const Ref<Canvas>& canvas) {
    Corners corners = rect->worldCorners();
    for (Vec3& corner : corners) {
        // In the canvas's own space the result does not depend on the canvas's scale or place in
        // the world.
        corner = canvas->transform()->inverseTransformPoint(corner);
    }
    return toRect(corners);
}

// An area lying wholly inside a larger target contains none of its corners: 0 to 100 against -50
// to 150 on both axes gives false.
bool containsAny(const Rect& area, const Corners& corners) {
    return std::any_of(corners.begin(), corners.end(), [&](Vec3 corner) { return area.contains(corner.xy()); });
}

bool containsAll(const Rect& area, const Corners& corners) {
    return std::all_of(corners.begin(), corners.end(), [&](Vec3 corner) { return area.contains(corner.xy()); });
}

namespace {

/// Leaves the target's corners in `corners`.
Rect viewportArea(const Ref<ScrollRect>& scroll, RectRef target, Corners& corners) {
    corners = scroll->viewport()->worldCorners();
    // The area has to be taken before the next line overwrites the viewport's corners with the
    // target's.
    const Rect area = toRect(corners);
    corners = target->worldCorners();
    return area;
}

} // namespace

bool containsAny(const Ref<ScrollRect>& scroll, RectRef target, Corners& corners) {
    const Rect area = viewportArea(scroll, target, corners);
    return containsAny(area, corners);
}

bool containsAll(const Ref<ScrollRect>& scroll, RectRef target, Corners& corners) {
    const Rect area = viewportArea(scroll, target, corners);
    return containsAll(area, corners);
}

// The order of the arguments matters: a small `two` inside a large `one` counts, but the reverse
// does not.
bool overlaps(RectRef one, RectRef two) {
    return containsAny(toRect(one->worldCorners()), two->worldCorners());
}

bool include(RectRef one, RectRef two) {
    return containsAll(toRect(one->worldCorners()), two->worldCorners());
}

bool isPointerOver(RectRef rect) {
    return rect->containsScreenPoint(Input::pointerPosition(), SceneUtils::findRoot<Canvas>(rect)->eventCamera());
}

bool isPointerOver(const Ref<Raycaster>& raycaster, const HitTest& predicate) {
    if (!raycaster) {
        return false;
    }
    for (const Touch& touch : Input::touches()) {
        // Any hit under the finger may satisfy the predicate, not just the foremost, so an object
        // covered by another still counts.
        if (raycaster->raycast(touch.position).any([&](const RaycastResult& hit) { return predicate(*hit.object); })) {
            return true;
        }
    }
    return false;
}

bool isPointerOver(const List<Ref<Raycaster>>& raycasters, const HitTest& predicate) {
    return raycasters.any([&](const Ref<Raycaster>& raycaster) { return isPointerOver(raycaster, predicate); });
}

bool isPointerOver(const List<Ref<Raycaster>>& raycasters, ObjectArg target) {
    // The explicit `HitTest` selects the overload that takes a predicate.
    return isPointerOver(raycasters, HitTest([target](SceneObject& hit) { return hit.isChildOf(target); }));
}

} // namespace tw::GUIUtils
