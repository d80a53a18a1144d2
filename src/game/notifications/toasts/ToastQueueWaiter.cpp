#include "game/notifications/toasts/ToastQueueWaiter.h"

#include "engine/ui/RectTransform.h"
#include "game/gui/core/IGUILoader.h"
#include "game/notifications/toasts/AbstractNotificationQueueItem.h"
#include "game/notifications/toasts/NotificationQueueProvider.h"

namespace tw {

ToastQueueWaiter::ToastQueueWaiter(const Ptr<IGameModeWatcher>& gameModeWatcher, Ptr<IGUILoader> loader,
                                   Ptr<NotificationQueue> queue)
    : GameModeWatcherInstance(gameModeWatcher), _loader(std::move(loader)), _queue(std::move(queue)) {}

/// The canvas may come after the waiter, so each showing looks again.
void ToastQueueWaiter::watchContainer() {
    if (const Ref<NotificationQueueProvider> provider = NotificationQueueProvider::instance()) {
        provider->AddDisablerWatcher(container(*provider), bindWeak(this, &ToastQueueWaiter::reset));
    }
}

bool ToastQueueWaiter::needUpdates() {
    return !_queue->empty();
}

bool ToastQueueWaiter::momentCame() {
    return !_showing && fitsTheScreen() && NotificationQueueProvider::instance();
}

void ToastQueueWaiter::onMomentCame() {
    dropWhatIsNoLongerDue();
    if (_queue->empty()) {
        return;
    }
    watchContainer();
    const Ref<AbstractNotificationQueueItem> toast = makeToast(container(*NotificationQueueProvider::instance()));
    if (!toast) {
        return;
    }
    _showing = true;
    toast->onShown += bindWeak(this, &ToastQueueWaiter::onShown);
    toast->Show(_queue->front());
}

/// A toast may wait long for its moment, while a window is open, and in that window the player may already have done
/// what it asks.
void ToastQueueWaiter::dropWhatIsNoLongerDue() {
    while (!_queue->empty() && _queue->front().stillDue && !_queue->front().stillDue()) {
        _queue->takeFirst();
    }
}

void ToastQueueWaiter::onShown() {
    if (!_queue->empty()) {
        _queue->takeFirst();
    }
    _showing = false;
    runWhenPossible();
}

/// The record whose toast was lost stays first, and comes again.
void ToastQueueWaiter::reset() {
    _showing = false;
    if (const Ref<NotificationQueueProvider> provider = NotificationQueueProvider::instance()) {
        provider->ResetContainer(container(*provider));
    }
}

} // namespace tw
