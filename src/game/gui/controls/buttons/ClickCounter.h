#pragma once

#include "base/DateTime.h"
#include "base/Event.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ioc/TheGame.h"

#include <optional>

namespace tw {

class IScheduler;
class ISchedulerTask;

/// Tells single clicks, double clicks and holds apart. A single click waits for a possible second one only while
/// somebody listens for double clicks.
class ClickCounter : public virtual Object {
public:
    // In milliseconds.
    static constexpr int DOUBLE_CLICK_INTERVAL = 200;
    static constexpr int HOLD_ACTIVATE_DURATION = 200;
    static constexpr int HOLD_LONG_ACTIVATE_DURATION = 750;

    Event<> onClickSingle;
    Event<> onClickDouble;
    Event<> onHold;
    bool useLongHold = false;
    /// The button counted for. A single click that waited for a second one, and a hold, come after the tap's own
    /// delivery, and are taps of this control all the same: a held control takes none of them.
    Ref<SceneObject> control;

    /// A hold was raised since the last press; that press does not count as a click.
    bool wasHeld() const { return _wasHeld; }
    bool isHeld() const { return _isHeld; }
    int holdTime() const { return useLongHold ? HOLD_LONG_ACTIVATE_DURATION : HOLD_ACTIVATE_DURATION; }

    void signalClicked();
    void signalHold(bool pressed);
    /// Stops waiting for a second click.
    void invokeCheckRunSingleClick();
    void shutdown();

private:
    void checkRunSingleClick();
    void checkRunHolding();
    void cancel(Ptr<ISchedulerTask>& check);
    void raiseLate(Event<>& event);

    LazyInjection<IScheduler> _scheduler;
    Ptr<ISchedulerTask> _currentCheckRunSingleClick;
    Ptr<ISchedulerTask> _checkRunHolding;
    /// On the steady clock: a change of the device's time must not turn two clicks into a double click.
    std::optional<TimeSpan> _lastClick;
    bool _multipleClicked = false;
    bool _isHeld = false;
    bool _wasHeld = false;
};

} // namespace tw
