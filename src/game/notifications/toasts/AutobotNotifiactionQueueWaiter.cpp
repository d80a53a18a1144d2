#include "game/notifications/toasts/AutobotNotifiactionQueueWaiter.h"

#include "engine/ui/RectTransform.h"
#include "game/gui/core/IGUILoader.h"
#include "game/notifications/toasts/AutobotNotificationQueueItem.h"
#include "game/notifications/toasts/NotificationQueueProvider.h"

namespace tw {

AutobotNotifiactionQueueWaiter::AutobotNotifiactionQueueWaiter(const Ptr<IGameModeWatcher>& gameModeWatcher,
                                                               Ptr<IGUILoader> loader, Ptr<NotificationQueue> queue)
    : GameModeWatcherInstance(gameModeWatcher), _loader(std::move(loader)), _queue(std::move(queue)) {
    watchContainer();
}

void AutobotNotifiactionQueueWaiter::watchContainer() {
    if (const Ref<NotificationQueueProvider> provider = NotificationQueueProvider::instance()) {
        provider->AddDisablerWatcher(provider->AutobotQueue(), bindWeak(this, &AutobotNotifiactionQueueWaiter::reset));
    }
}

bool AutobotNotifiactionQueueWaiter::needUpdates() {
    return !_queue->empty();
}

bool AutobotNotifiactionQueueWaiter::momentCame() {
    return !_showing && _gameModeWatcher->notBattle() && NotificationQueueProvider::instance();
}

void AutobotNotifiactionQueueWaiter::onMomentCame() {
    watchContainer();
    const Ref<AutobotNotificationQueueItem> toast =
        _loader->loadWidget<AutobotNotificationQueueItem>(NotificationQueueProvider::instance()->AutobotQueue());
    if (!toast) {
        return;
    }
    _showing = true;
    toast->onShown += bindWeak(this, &AutobotNotifiactionQueueWaiter::onShown);
    toast->Show(_queue->front());
}

void AutobotNotifiactionQueueWaiter::onShown() {
    if (!_queue->empty()) {
        _queue->takeFirst();
    }
    _showing = false;
    runWhenPossible();
}

void AutobotNotifiactionQueueWaiter::reset() {
    _showing = false;
    if (const Ref<NotificationQueueProvider> provider = NotificationQueueProvider::instance()) {
        NotificationQueueProvider::ResetContainer(provider->AutobotQueue());
    }
}

} // namespace tw
