#include "game/quest/tutorial/TutorialArrow.h"

#include "base/Fields.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/log/ILog.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/quest/tutorial/TutorialObjectHelper.h"

#include <cmath>

namespace tw {

TW_FIELDS(GUITutorialArrowSettings, name, anchors, positionOffset, rotation, isCurved, isArrowReflected);
TW_FIELDS(TutorialArrow, animator, arrowSettings, priority, targetElem, editEnabled);

namespace {

constexpr float Reflected = 180;
constexpr char LogTag[] = "TutorialArrow";

} // namespace

void TutorialArrow::whenStarted() {
    GUIView::whenStarted();
    if (const Ref<Canvas> canvas = getComponent<Canvas>()) {
        GUIUtils::sort(canvas, GUIConstant::Sorting::TutorialArrow);
    } else {
        // Without a canvas of its own the arrow is drawn in its target's order and may sit under the target's
        // neighbours, but it still points: it is placed and registered all the same.
        service<ILog>()->LogErrorFormat(LogTag, "'{0}' has no Canvas, so it keeps its target's drawing order",
                                        object()->name());
    }
    TutorialObjectHelper::updateTutorialObjects(this);
    place();
}

void TutorialArrow::whenDestroyed() {
    priority = -1;
    TutorialObjectHelper::updateTutorialObjects(this);
    GUIView::whenDestroyed();
}

Ptr<GUITutorialArrowSettings> TutorialArrow::settingsFor(const std::string& parentName) {
    const Ptr<GUITutorialArrowSettings> found = arrowSettings.find([&](const Ptr<GUITutorialArrowSettings>& entry) {
        return entry->name == parentName || entry->name == targetElem;
    });
    if (found) {
        return found;
    }
    const auto added = make<GUITutorialArrowSettings>();
    added->name = targetElem;
    arrowSettings.push_back(added);
    return added;
}

void TutorialArrow::place() {
    const Ref<SceneObject> parent = object()->parent();
    GUITutorialArrowSettings& entry = *settingsFor(parent ? parent->name() : std::string());
    // The arrow's own rectangle, found on its object each frame rather than kept from the start: it never changes.
    const Ref<RectTransform> rect = rectTransform();
    if (editEnabled) {
        const Vec3 angles = transform()->localEulerAngles();
        entry.rotation = angles.z;
        entry.anchors = rect->anchorMax();
        entry.positionOffset = rect->anchoredPosition();
        entry.isCurved = animator && animator->getBool(CurvedName);
        entry.isArrowReflected = std::abs(angles.y - Reflected) < 0.01f;
        return;
    }
    transform()->setLocalEulerAngles({0, entry.isArrowReflected ? Reflected : 0, entry.rotation});
    rect->setAnchors(entry.anchors, entry.anchors);
    rect->setAnchoredPosition(entry.positionOffset);
    if (animator) {
        animator->setBool(CurvedName, entry.isCurved);
    }
}

} // namespace tw
