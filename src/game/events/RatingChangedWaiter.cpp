#include "game/events/RatingChangedWaiter.h"

#include "game/core/Payload.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/data/model/IGameModel.h"
#include "game/gui/controls/progress/RatingChange.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/navigation/TransitionPanel.h"

namespace tw {

namespace {

/// The latest moment of the second idle check.
constexpr double RetrySeconds = 1;

} // namespace

RatingChangedWaiter::RatingChangedWaiter(const Ptr<IGameModeWatcher>& gameModeWatcher, Ptr<IGUILoader> guiLoader,
                                         Ptr<IEventDispatcher> eventDispatcher, Ptr<IHomeThreadHelper> homeThread)
    : GameModeWatcherInstance(gameModeWatcher),
      _guiLoader(std::move(guiLoader)),
      _eventDispatcher(std::move(eventDispatcher)),
      _homeThread(std::move(homeThread)),
      _subscription(_eventDispatcher->addEventListener(GlobalEventsName::RatingChanges,
                                                       bindWeak(this, &RatingChangedWaiter::ratingChanged))) {}

void RatingChangedWaiter::Dispose() {
    GameModeWatcherInstance::Dispose();
    if (_subscription) {
        std::exchange(_subscription, nullptr)->Dispose();
    }
}

// A first rating ever (from 0) is no change to show.
void RatingChangedWaiter::ratingChanged(const Payload& change) {
    const RatingChange& values = change.as<RatingChange>();
    if (values[0] == 0) {
        return;
    }
    if (!_initialValue) {
        _initialValue = values[0];
    }
    _changedValue = values[1];
    runWhenPossible();
}

// A list of the navigation bar holds the label back as it holds the toasts: it would stand over the list's first row.
// Its closing brings the watcher's next check.
bool RatingChangedWaiter::momentCame() {
    const bool idle = _gameModeWatcher->idleMoment() && !TransitionPanel::anyListOpen();
    if (_initialValue && _changedValue && *_initialValue != *_changedValue && idle) {
        if (_isMomentCame) {
            _isMomentCame = false;
            return true;
        }
        _isMomentCame = true;
        _homeThread->executeCoroutine(retry());
        return false;
    }
    _isMomentCame = false;
    return false;
}

Routine RatingChangedWaiter::retry() {
    const Ptr<RatingChangedWaiter> self = this; // the routine holds its waiter
    co_await make<WaitSeconds>(RetrySeconds);
    self->runWhenPossible();
}

void RatingChangedWaiter::onMomentCame() {
    if (const Ref<widgets::RatingChange> label = _guiLoader->loadWidget<widgets::RatingChange>()) {
        label->init(*_initialValue, *_changedValue);
    }
    _initialValue.reset();
    _changedValue.reset();
}

} // namespace tw
