#include "game/notifications/toasts/NotificationQueueProvider.h"

#include "base/Fields.h"
#include "engine/ui/RectTransform.h"
#include "game/core/scene/SceneObjects.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"

namespace tw {

TW_FIELDS(NotificationQueueProvider, _generalQueue, _autobotQueue);
TW_TABLE(NotificationQueueProvider::DisablerWatcher) {}

void NotificationQueueProvider::DisablerWatcher::whenDisabled() {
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

void NotificationQueueProvider::AddDisablerWatcher(Action<> onDisable) {
    AddDisablerWatcher(_generalQueue, std::move(onDisable));
}

void NotificationQueueProvider::AddDisablerWatcher(const Ref<RectTransform>& container, Action<> onDisable) {
    container->object()->getOrAddComponent<DisablerWatcher>()->_onDisable = std::move(onDisable);
}

Ref<NotificationQueueProvider> NotificationQueueProvider::instance() {
    const Ref<GUICanvasGlobalContainer> canvas = SceneObjects::GlobalCanvas::instance();
    return canvas && canvas->notificationQueue ? canvas->notificationQueue->getComponent<NotificationQueueProvider>()
                                               : nullptr;
}

} // namespace tw
