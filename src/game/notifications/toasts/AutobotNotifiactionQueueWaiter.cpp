#include "game/notifications/toasts/AutobotNotifiactionQueueWaiter.h"

#include "engine/ui/RectTransform.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/navigation/TransitionPanel.h"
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

// As the general toasts: over a window or an open list of the navigation bar the strip would cover what the player is
// reading, such as a window's title or a card's, so it waits for the map.
bool AutobotNotifiactionQueueWaiter::fitsTheScreen() const {
    return _gameModeWatcher->idleMoment() && !TransitionPanel::anyListOpen();
}

Ref<AbstractNotificationQueueItem> AutobotNotifiactionQueueWaiter::makeToast(const Ref<RectTransform>& container) {
    return _loader->loadWidget<AutobotNotificationQueueItem>(container);
}

} // namespace tw
