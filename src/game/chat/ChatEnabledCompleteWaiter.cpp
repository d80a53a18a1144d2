/*
 * Listens for level-ups and, once the chat's required level is reached, waits for an idle moment
 * to send ChatEnabled. It then disposes itself, which also ends the subscription.
 */
#include "game/chat/ChatEnabledCompleteWaiter.h"

#include "game/chat/ChatHelper.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/data/watcher/IGameModeWatcher.h"

namespace tw {

// _eventDispatcher has to stay declared before _subscription: members are initialized in order of
// declaration, and the subscription is made through the dispatcher member, the parameter having
// been moved from.
ChatEnabledCompleteWaiter::ChatEnabledCompleteWaiter(const Ptr<IGameModeWatcher>& gameModeWatcher,
                                                     Ptr<IEventDispatcher> eventDispatcher)
    : GameModeWatcherInstance(gameModeWatcher),
      _eventDispatcher(std::move(eventDispatcher)),
      _subscription(_eventDispatcher->addEventListener(GlobalEventsName::LevelUp,
                                                       bindWeak(this, &ChatEnabledCompleteWaiter::levelUp))) {}

void ChatEnabledCompleteWaiter::Dispose() {
    _subscription->Dispose();
    GameModeWatcherInstance::Dispose();
}

void ChatEnabledCompleteWaiter::levelUp(const Payload& level) {
    _isEnabled = level.as<int>() >= ChatHelper::chatData()->req_level;
    if (_isEnabled) {
        runWhenPossible();
    }
}

bool ChatEnabledCompleteWaiter::momentCame() {
    return _gameModeWatcher->idleMoment();
}

void ChatEnabledCompleteWaiter::onMomentCame() {
    // A level below the required one clears the flag, and the moment then passes unannounced.
    if (_isEnabled) {
        _eventDispatcher->executeEvent(GlobalEventsName::ChatEnabled);
        Dispose();
    }
}

} // namespace tw
