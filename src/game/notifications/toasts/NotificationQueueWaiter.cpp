/*
 * Puts general toasts into their container at idle moments and closes the gaps they leave. The
 * base class decides when to call `makeToast`, which first places the container, then loads the
 * toast and listens for its end. When a toast is destroyed, the others are told to shift.
 */
#include "game/notifications/toasts/NotificationQueueWaiter.h"

#include "engine/ui/RectTransform.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/navigation/TransitionPanel.h"
#include "game/notifications/toasts/NotificationQueueItem.h"
#include "game/notifications/toasts/NotificationQueueProvider.h"

namespace tw {

NotificationQueueWaiter::NotificationQueueWaiter(const Ptr<IGameModeWatcher>& gameModeWatcher, Ptr<IGUILoader> loader,
                                                 Ptr<NotificationQueue> queue)
    : ToastQueueWaiter(gameModeWatcher, std::move(loader), std::move(queue)) {
    // Called here and not in the base constructor, where the virtual `container` would not yet
    // reach this class's override.
    watchContainer();
}

Ref<RectTransform> NotificationQueueWaiter::container(const INotificationQueueProvider& provider) const {
    return provider.GeneralQueue();
}

bool NotificationQueueWaiter::fitsTheScreen() const {
    return _gameModeWatcher->idleMoment() && !TransitionPanel::anyListOpen();
}

Ref<AbstractNotificationQueueItem> NotificationQueueWaiter::makeToast(const Ref<RectTransform>& container) {
    // The container has to be placed before the toast is loaded into it: with a child inside,
    // `placeGeneralQueue` returns without doing anything.
    if (const Ref<NotificationQueueProvider> provider = NotificationQueueProvider::instance()) {
        provider->placeGeneralQueue();
    }
    const Ref<NotificationQueueItem> toast = _loader->loadWidget<NotificationQueueItem>(container);
    if (toast) {
        toast->onDestroyed += bindWeak(this, &NotificationQueueWaiter::onToastDestroyed);
    }
    return toast;
}

/// The ones below move up into the gap.
void NotificationQueueWaiter::onToastDestroyed(const Ref<AbstractNotificationQueueItem>& toast) {
    const Ref<NotificationQueueProvider> provider = NotificationQueueProvider::instance();
    if (!provider) {
        return;
    }
    for (const Ref<SceneObject>& child : provider->GeneralQueue()->object()->children()) {
        const Ref<NotificationQueueItem> other = child->getComponent<NotificationQueueItem>();
        // The toast that is going may still be among the children, so it is left out.
        if (other && other != toast) {
            other->Shift();
        }
    }
}

} // namespace tw
