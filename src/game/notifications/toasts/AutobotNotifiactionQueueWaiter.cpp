#include "game/notifications/toasts/AutobotNotifiactionQueueWaiter.h"

#include "engine/ui/RectTransform.h"
#include "game/gui/core/IGUILoader.h"
#include "game/notifications/toasts/AutobotNotificationQueueItem.h"
#include "game/notifications/toasts/NotificationQueueProvider.h"

namespace tw {

AutobotNotifiactionQueueWaiter::AutobotNotifiactionQueueWaiter(const Ptr<IGameModeWatcher>& gameModeWatcher,
                                                               Ptr<IGUILoader> loader, Ptr<NotificationQueue> queue)
    : ToastQueueWaiter(gameModeWatcher, std::move(loader), std::move(queue)) {
    watchContainer();
}

Ref<RectTransform> AutobotNotifiactionQueueWaiter::container(const INotificationQueueProvider& provider) const {
    return provider.AutobotQueue();
}

bool AutobotNotifiactionQueueWaiter::fitsTheScreen() const {
    return _gameModeWatcher->notBattle();
}

Ref<AbstractNotificationQueueItem> AutobotNotifiactionQueueWaiter::makeToast(const Ref<RectTransform>& container) {
    return _loader->loadWidget<AutobotNotificationQueueItem>(container);
}

} // namespace tw
