/*
 * Places a text bubble, moves it aside when it overlaps a visible hand, and fades it out before
 * destroying it. From its start it is ranked by TutorialObjectHelper, whose event also tells it of
 * the pointers left visible, so a hand that appears later is checked like one already there. The
 * objects named in linkedTutorObjName follow the tip's visibility and are destroyed by the tap
 * that closes it.
 */
#include "game/quest/tutorial/TutorialTip.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/scene/SceneUtils.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/quest/tutorial/TutorialHand.h"
#include "game/quest/tutorial/TutorialObjectHelper.h"

namespace tw {

TW_ENUM_VALUES(TutorialTip::ScreenPosition, Center, Top, Bottom, TopLeft, Left, BottomLeft, TopRight, Right,
               BottomRight);
TW_FIELDS(TutorialTip, tipText, canvasGroup, tipButton, priority, hideOnClick, linkedTutorObjName);

namespace {

struct Placement {
    Vec2 anchor;
    Vec2 pivot;
};

/// "Top" and "Bottom" in the name choose the height, "Left" and "Right" the side.
Placement placementOf(TutorialTip::ScreenPosition position) {
    const std::string name = enumName(position);
    // TopLeft gives the anchor (0.05, 0.9) and the pivot (0, 1), so the bubble's own top left
    // corner is what gets placed and it extends inwards. Center matches no word and keeps the
    // halves.
    Placement placement{{0.5f, 0.5f}, {0.5f, 0.5f}};
    if (text::contains(name, "Top")) {
        placement.anchor.y = 0.9f;
        placement.pivot.y = 1;
    } else if (text::contains(name, "Bottom")) {
        placement.anchor.y = 0.1f;
        placement.pivot.y = 0;
    }
    if (text::contains(name, "Left")) {
        placement.anchor.x = 0.05f;
        placement.pivot.x = 0;
    } else if (text::contains(name, "Right")) {
        placement.anchor.x = 0.95f;
        placement.pivot.x = 1;
    }
    return placement;
}

} // namespace

void TutorialTip::removeAll() {
    const Ptr<IEventDispatcher> bus = service<IEventDispatcher>();
    List<Ref<TutorialTip>> tips = SceneObject::findAllOfType<TutorialTip>(true);
    tips.reverse();
    for (const Ref<TutorialTip>& tip : tips) {
        bus->executeEvent(GlobalEventsName::TutorialTipRemove, tip->object()->name());
    }
}

void TutorialTip::show(ScreenPosition position, const std::string& text, Vec2 positionOffset) {
    GUIView::show();
    tipText->setText(text);
    const Placement placement = placementOf(position);
    rectTransform()->setAnchors(placement.anchor, placement.anchor);
    rectTransform()->setPivot(placement.pivot);
    rectTransform()->setAnchoredPosition(positionOffset);
    // Comes last, since the check compares the rectangle that the new text and position give.
    fixTutorialHandOverlap(TutorialObjectHelper::currentHand());
}

void TutorialTip::hide() {
    // The flag is never reset, so a second call during the fade starts no second tween and no
    // second destruction.
    if (std::exchange(_hiding, true)) {
        return;
    }
    Tweens::value(
        object(), canvasGroup->alpha(), 0, bind(this, [this](float alpha) { canvasGroup->setAlpha(alpha); }),
        {.time = HideSeconds, .ignoreTimeScale = true, .onComplete = bind(this, [this] { object()->destroy(); })});
}

void TutorialTip::changeLinkedObjectsVisible(bool isVisible) {
    changeAllLinkedObject([isVisible](SceneObject& linked) { linked.setActive(isVisible); });
}

void TutorialTip::changeAllLinkedObject(const std::function<void(SceneObject&)>& operation) {
    for (const Ref<SceneObject>& linked : linkedObjects()) {
        // A linked object may have been destroyed since it was found.
        if (linked) {
            operation(*linked);
        }
    }
}

const List<Ref<SceneObject>>& TutorialTip::linkedObjects() {
    // The first search that finds something fixes the list. Until then each call searches again,
    // so objects created after the tip can still be found.
    if (_linkedObjects.empty()) {
        for (const std::string& name : text::split(linkedTutorObjName, ';')) {
            const Ref<SceneObject> found = name.empty() ? nullptr : SceneUtils::objectByNameFromAll(name, true);
            // An object that merely shares the name is passed over unless it carries a tutorial
            // pointer.
            if (found && found->getComponent<ITutorialObject>()) {
                _linkedObjects.push_back(found);
            }
        }
    }
    return _linkedObjects;
}

void TutorialTip::fixTutorialHandOverlap(const Ref<ITutorialObject>& tutorialObject) {
    const Ref<TutorialHand> hand = tutorialObject.as<TutorialHand>();
    // The event reports pointers of every kind, so whatever is not a visible hand with a frame is
    // dropped here.
    if (!hand || !hand->object()->activeInHierarchy() || !hand->handFrame) {
        return;
    }
    // The tip may have been given its text and place just before, so the layout is brought up to
    // date before the rectangles are compared.
    Canvas::forceUpdateCanvases();
    if (!GUIUtils::overlaps(rectTransform(), hand->handFrame)) {
        return;
    }
    const Ref<SceneObject> parent = object()->parent();
    // The tip is a child of the hand's frame only while it is being placed, and then returns to
    // its former parent.
    object()->setParent(hand->handFrame->object(), true);
    const Vec2 fromCentre = GUIUtils::getScreenPosition(hand->handFrame);
    GUIUtils::positionCorner(rectTransform(), -fromCentre);
    object()->setParent(parent, true);
}

void TutorialTip::whenCreated() {
    GUIView::whenCreated();
    tipButton->onClick += bind(this, &TutorialTip::onClick);
}

void TutorialTip::whenStarted() {
    GUIView::whenStarted();
    TutorialObjectHelper::updateTutorialObjects(this);
    // The subscription covers hands that become visible from now on; the call after it covers one
    // that is already there.
    TutorialObjectHelper::onTutorialObjectEnabled() += bind(this, &TutorialTip::fixTutorialHandOverlap);
    fixTutorialHandOverlap(TutorialObjectHelper::currentHand());
}

void TutorialTip::whenDestroyed() {
    priority = -1;
    // Unsubscribes before the update, which raises this very event for the tips that remain and
    // would otherwise call into a tip being destroyed.
    TutorialObjectHelper::onTutorialObjectEnabled() -= bind(this, &TutorialTip::fixTutorialHandOverlap);
    TutorialObjectHelper::updateTutorialObjects(this);
    GUIView::whenDestroyed();
}

void TutorialTip::onClick() {
    if (!hideOnClick) {
        return;
    }
    // The linked pointers go at once, while the tip itself still fades.
    changeAllLinkedObject([](SceneObject& linked) { linked.destroy(); });
    hide();
}

} // namespace tw
