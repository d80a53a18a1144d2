#include "game/notifications/toasts/NotificationQueueWaiter.h"

#include "engine/ui/RectTransform.h"
#include "game/gui/core/IGUILoader.h"
#include "game/notifications/toasts/NotificationQueueItem.h"
#include "game/notifications/toasts/NotificationQueueProvider.h"

namespace tw {

NotificationQueueWaiter::NotificationQueueWaiter(const Ptr<IGameModeWatcher>& gameModeWatcher, Ptr<IGUILoader> loader,
                                                 Ptr<NotificationQueue> queue)
    : GameModeWatcherInstance(gameModeWatcher), _loader(std::move(loader)), _queue(std::move(queue)) {
    watchContainer();
}

void NotificationQueueWaiter::watchContainer() {
    if (const Ref<NotificationQueueProvider> provider = NotificationQueueProvider::instance()) {
        provider->AddDisablerWatcher(bindWeak(this, &NotificationQueueWaiter::reset));
    }
}

bool NotificationQueueWaiter::needUpdates() {
    return !_queue->empty();
}

bool NotificationQueueWaiter::momentCame() {
    return !_showing && _gameModeWatcher->idleMoment() && NotificationQueueProvider::instance();
}

void NotificationQueueWaiter::onMomentCame() {
    watchContainer();
    const Ref<NotificationQueueItem> toast =
        _loader->loadWidget<NotificationQueueItem>(NotificationQueueProvider::instance()->GeneralQueue());
    if (!toast) {
        return;
    }
    _showing = true;
    toast->onShown += bindWeak(this, &NotificationQueueWaiter::onShown);
    toast->onDestroyed += bindWeak(this, &NotificationQueueWaiter::onToastDestroyed);
    toast->Show(_queue->front());
}

void NotificationQueueWaiter::onShown() {
    if (!_queue->empty()) {
        _queue->takeFirst();
    }
    _showing = false;
    runWhenPossible();
}

/// The ones below move up into the gap.
void NotificationQueueWaiter::onToastDestroyed(const Ref<AbstractNotificationQueueItem>& toast) {
    const Ref<NotificationQueueProvider> provider = NotificationQueueProvider::instance();
    if (!provider) {
        return;
    }
    for (const Ref<SceneObject>& child : provider->GeneralQueue()->object()->children()) {
        const Ref<NotificationQueueItem> other = child->getComponent<NotificationQueueItem>();
        if (other && other != toast) {
            other->Shift();
        }
    }
}

void NotificationQueueWaiter::reset() {
    _showing = false;
    if (const Ref<NotificationQueueProvider> provider = NotificationQueueProvider::instance()) {
        NotificationQueueProvider::ResetContainer(provider->GeneralQueue());
    }
}

} // namespace tw
