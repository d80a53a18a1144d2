/*
 * Finds room for the stack of general toasts and tells the waiters when a container is disabled.
 * `placeGeneralQueue` works in two measures, canvas units for offsets and screen pixels for the
 * areas of panels and lesson hands, and converts between them. It starts each time from the
 * container's own top, so a lowered stack returns once nothing is in its way.
 */
#include "game/notifications/toasts/NotificationQueueProvider.h"

#include "base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/scene/SceneObjects.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/notifications/toasts/KeepClearOfToasts.h"
#include "game/quest/tutorial/TutorialObjectHelper.h"

namespace tw {

TW_FIELDS(NotificationQueueProvider, _generalQueue, _autobotQueue);
TW_TABLE(NotificationQueueProvider::DisablerWatcher) {}

void NotificationQueueProvider::DisablerWatcher::whenDisabled() {
    // The component exists a moment before its callback is assigned, hence the check.
    _onDisable.callIfSet();
}

void NotificationQueueProvider::ResetContainer(const Ref<RectTransform>& container) {
    if (!container) {
        return;
    }
    for (const Ref<SceneObject>& child : container->object()->children()) {
        child->setActive(false);
        child->destroy();
    }
}

void NotificationQueueProvider::placeGeneralQueue() {
    if (!_generalQueue || _generalQueue->object()->childCount() > 0) {
        return;
    }
    const Vec2 offsetMax = _generalQueue->offsetMax();
    if (!_ownTop) {
        // Taken once, before the first write to the offset below; a later reading could find a top
        // that was already lowered.
        _ownTop = -offsetMax.y;
    }
    const Ref<RectTransform> canvas = RectTransform::of(_generalQueue->object()->parent());
    const Rect area = canvas->screenRect();
    // A canvas 1080 units high over 2160 pixels gives 0.5. An area without height gives 1, which
    // avoids a division by zero here and in the inverse below.
    const float unitsPerPixel = area.height > 0 ? canvas->size().y / area.height : 1;
    float top = *_ownTop;
    for (const Ref<KeepClearOfToasts>& panel : SceneObject::findAllOfType<KeepClearOfToasts>()) {
        if (panel->object()->activeInHierarchy()) {
            // At 0.5 units per pixel, a panel whose lower edge is 300 pixels under the canvas's
            // top asks for 300 * 0.5 + 24 = 174 units. The lowest such panel wins.
            const float below = area.yMax() - RectTransform::of(panel->object())->screenRect().yMin();
            top = std::max(top, below * unitsPerPixel + GapBelowPanels);
        }
    }
    // The toasts hang from the container's right edge. A lesson's hand, and what it points at, in the first toast's
    // place would be hidden by it: the stack starts below them.
    const float right = _generalQueue->screenRect().xMax();
    const float pixelsPerUnit = 1 / unitsPerPixel;
    for (const Rect& pointed : TutorialObjectHelper::pointedAreas()) {
        // Worked out anew for each area, since an earlier one may have pushed the slot down.
        const float slotTop = area.yMax() - top * pixelsPerUnit;
        const Rect slot = Rect::fromMinMax({right - ToastWidth * pixelsPerUnit, slotTop - ToastHeight * pixelsPerUnit},
                                           {right, slotTop});
        if (pointed.overlaps(slot)) {
            top = (area.yMax() - pointed.yMin()) * unitsPerPixel + GapBelowPanels;
        }
    }
    _generalQueue->setOffsetMax({offsetMax.x, -top});
}

void NotificationQueueProvider::AddDisablerWatcher(Action<> onDisable) {
    AddDisablerWatcher(_generalQueue, std::move(onDisable));
}

void NotificationQueueProvider::AddDisablerWatcher(const Ref<RectTransform>& container, Action<> onDisable) {
    // An existing watcher is reused, so a waiter that registers before each toast leaves one
    // component with the latest callback. The container must be set.
    container->object()->getOrAddComponent<DisablerWatcher>()->_onDisable = std::move(onDisable);
}

Ref<NotificationQueueProvider> NotificationQueueProvider::instance() {
    const Ref<GUICanvasGlobalContainer> canvas = SceneObjects::GlobalCanvas::instance();
    return canvas && canvas->notificationQueue ? canvas->notificationQueue->getComponent<NotificationQueueProvider>()
                                               : nullptr;
}

} // namespace tw
