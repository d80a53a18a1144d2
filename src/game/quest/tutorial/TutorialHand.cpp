/*
 * Plays an animation by setting the animator's bool of the same name and, in each frame, checks
 * whether the target's centre has left the enclosing mask. While it has, a swipe stands in for the
 * chosen animation and the hand is held at the mask's edge. _stateName holds a name chosen before
 * the view was ready, and _replaceStateName marks that a swipe is standing in, so the swap is not
 * repeated in every frame. Start and destruction both report to TutorialObjectHelper, which ranks
 * the hands by priority.
 */
#include "game/quest/tutorial/TutorialHand.h"

#include "base/Fields.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/scene/gestures/ISpecialGesture.h"
#include "game/core/scene/SceneUtils.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/quest/tutorial/TutorialObjectHelper.h"

#include <algorithm>

namespace tw {

TW_ENUM_VALUES(TutorialHand::HandAnimation, Click, LongClick, SwipeLeft, SwipeRight, SwipeUp, SwipeDown, Filling,
               DoubleClick, Circle, ClickFree, CircleFree, Tap);
TW_ENUM_VALUES(TutorialHand::AnchorsPosition, Center, Top, Bottom, Left, Right);
TW_FIELDS(TutorialHand, handFrame, handAnimator, priority);

namespace {

using HandAnimation = TutorialHand::HandAnimation;

/// Those whose `whenCreated` has run and whose `whenDestroyed` has not.
int& handsInScenes() {
    static int count = 0;
    return count;
}

// Where a hand waits at the edge of a list for a target out of view: less far above than below, and less far to the
// left than to the right, because the finger points up and to the left.
constexpr float AboveShift = -40;
constexpr float BelowShift = 440;
constexpr float RightShift = -440;
constexpr float LeftShift = 200;

// The result serves as both anchors of the hand, with 0 at the left or bottom edge and 1 at the
// right or top. Center leaves the switch and takes the final return.
Vec2 anchorOf(TutorialHand::AnchorsPosition position) {
    switch (position) {
    case TutorialHand::AnchorsPosition::Top:
        return {0.5f, 1};
    case TutorialHand::AnchorsPosition::Bottom:
        return {0.5f, 0};
    case TutorialHand::AnchorsPosition::Left:
        return {0, 0.5f};
    case TutorialHand::AnchorsPosition::Right:
        return {1, 0.5f};
    case TutorialHand::AnchorsPosition::Center:
        break;
    }
    return {0.5f, 0.5f};
}

/// The gestures that the animator has no state for are shown as a tap.
HandAnimation played(HandAnimation animation) {
    // Relies on the order of the enum: Circle and all values after it play as Click, so a value
    // with a state of its own has to stand before Circle.
    return animation >= HandAnimation::Circle ? HandAnimation::Click : animation;
}

/// -1 below the range, +1 above it, 0 within.
float side(float value, float low, float high) {
    return value < low ? -1.0f : value > high ? 1.0f : 0.0f;
}

} // namespace

void TutorialHand::show(HandAnimation animation, AnchorsPosition position, Vec2 offset) {
    GUIView::show();
    const Vec2 anchor = anchorOf(position);
    rectTransform()->setAnchors(anchor, anchor);
    // Switching the object off and on around the move lets whenDisabled reset the child's position
    // and the image colours, and whenEnabled forget an earlier swipe.
    object()->setActive(false);
    rectTransform()->setAnchoredPosition(offset);
    object()->setActive(true);
    const std::string name = enumName(played(animation));
    if (isReady()) {
        setParameter(name, true);
    } else {
        // The view is not ready yet, so the name is kept for whenStarted to pass to the animator.
        _stateName = name;
    }
}

void TutorialHand::show(const Ref<ISpecialGesture>& gesture, AnchorsPosition position, Vec2 offset) {
    GUIView::show();
    if (!gesture) {
        return;
    }
    // The object's name has to match an enum name exactly: "SwipeUp" swipes up, while a name that
    // matches none falls back to Click.
    const std::optional<HandAnimation> animation =
        enumFromName<HandAnimation>(gesture->gestureRectTransform()->object()->name());
    show(animation.value_or(HandAnimation::Click), position, offset);
}

bool TutorialHand::anyInScenes() {
    return handsInScenes() > 0;
}

void TutorialHand::whenCreated() {
    ++handsInScenes();
    GUIView::whenCreated();
    if (object()->childCount() > 0) {
        _handDefaultPosition = object()->child(0)->transform()->localPosition();
    }
}

void TutorialHand::whenStarted() {
    GUIView::whenStarted();
    if (!_stateName.empty()) {
        setParameter(_stateName, true);
    }
    // The mask is looked up only once, here. Without one above the hand the reference is null and
    // frameUpdate does nothing.
    const Ref<RectMask> mask = object()->getComponentInParent<RectMask>();
    _maskRectTransform = mask ? mask->rectTransform() : nullptr;
    TutorialObjectHelper::updateTutorialObjects(this);
}

void TutorialHand::whenEnabled() {
    GUIView::whenEnabled();
    if (isReady() && !_stateName.empty()) {
        setParameter(_stateName, true);
    }
    // Forgetting the swipe lets followClipping start it afresh if the target is still out of view.
    _replaceStateName.clear();
}

void TutorialHand::whenDisabled() {
    GUIView::whenDisabled();
    // An animation cut off midway could leave the child shifted or the images tinted for the next
    // time the hand is shown.
    if (object()->childCount() > 0) {
        object()->child(0)->transform()->setLocalPosition(_handDefaultPosition);
    }
    for (const Ref<Image>& image : object()->getComponentsInChildren<Image>()) {
        image->setColor(Color::white());
    }
}

void TutorialHand::whenDestroyed() {
    --handsInScenes();
    // Has to precede the update: -1 is what makes the helper drop this hand and rank the remaining
    // ones without it.
    priority = -1;
    TutorialObjectHelper::updateTutorialObjects(this);
    GUIView::whenDestroyed();
}

void TutorialHand::frameUpdate() {
    if (_maskRectTransform && handAnimator && handAnimator->isInitialized()) {
        followClipping();
    }
}

void TutorialHand::followClipping() {
    const Ref<SceneObject> target = object()->parent();
    const Ref<RectTransform> targetRect = target ? RectTransform::of(target) : nullptr;
    const Ref<Canvas> root = SceneUtils::findRoot<Canvas>(object());
    if (!targetRect || !root) {
        return;
    }
    // Both rectangles are taken in the root canvas's space, so that they can be compared.
    const Rect mask = GUIUtils::GetCanvasRect(_maskRectTransform, root);
    const Vec2 centre = GUIUtils::GetCanvasRect(targetRect, root).center();
    // Only the centre counts: a target partly cut off, with its centre still inside the mask, is
    // in view.
    const Vec2 clipped{side(centre.x, mask.xMin(), mask.xMax()), side(centre.y, mask.yMin(), mask.yMax())};
    if (clipped == Vec2{}) {
        restoreAnimationAndPosition();
        return;
    }
    // With a mask from -300 to 300 in height, a centre at y 500 is clamped to 300 and ends at 260,
    // and one at -500 ends at -300 + 440 = 140. Height is tested first, so a target out of view
    // both ways gets the vertical swipe and its x stays at the clamped edge.
    Vec2 point{std::clamp(centre.x, mask.xMin(), mask.xMax()), std::clamp(centre.y, mask.yMin(), mask.yMax())};
    HandAnimation swipe = HandAnimation::SwipeRight;
    if (clipped.y > 0) {
        swipe = HandAnimation::SwipeDown;
        point.y += AboveShift;
    } else if (clipped.y < 0) {
        swipe = HandAnimation::SwipeUp;
        point.y += BelowShift;
    } else if (clipped.x > 0) {
        swipe = HandAnimation::SwipeLeft;
        point.x += RightShift;
    } else {
        point.x += LeftShift;
    }
    replaceAnimationOnce(swipe);
    // The point is in the root canvas's space, and taken as one of the mask's own.
    transform()->setPosition(_maskRectTransform->transformPoint({point.x, point.y, 0}));
}

// Called in each frame that the target is out of view, but acts only in the first. The swipe
// chosen then stays until the target is back.
void TutorialHand::replaceAnimationOnce(HandAnimation swipe) {
    if (!_replaceStateName.empty()) {
        return;
    }
    _replaceStateName = enumName(swipe);
    setParameter(_replaceStateName, true);
    setParameter(_stateName, false);
}

void TutorialHand::restoreAnimationAndPosition() {
    // With no swipe standing in, the hand must be left alone, or its position would be overwritten
    // in every frame.
    if (_replaceStateName.empty()) {
        return;
    }
    transform()->setLocalPosition({});
    setParameter(_replaceStateName, false);
    setParameter(_stateName, true);
    _replaceStateName.clear();
}

void TutorialHand::setParameter(const std::string& name, bool value) {
    // The name is empty when no animation was stored, and there is then no parameter to set.
    if (handAnimator && !name.empty()) {
        handAnimator->setBool(name, value);
    }
}

} // namespace tw
