/*
 * Keeps a stack of the controls whose tap handlers are running and a list of the holds that block
 * further taps. `deliver()` pushes a control around its handlers, `holdTapped()` called inside
 * them makes a hold on the whole stack, and `letGo()` shortens it. Live holds are only watched
 * weakly, so one that its owner drops is gone, whereas one let go is owned here until it has run
 * out.
 */
#include "engine/ui/events/TapHolds.h"

#include "base/ScopeExit.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace tw {
namespace {

List<Ref<SceneObject>>& tapStack() {
    static List<Ref<SceneObject>> controls;
    return controls;
}

/// Their owners keep them; a hold dropped is simply gone from here.
List<Weak<TapHold>>& liveHolds() {
    static List<Weak<TapHold>> holds;
    return holds;
}

/// The holds let go, for their last moment.
List<Ptr<TapHold>>& settling() {
    static List<Ptr<TapHold>> holds;
    return holds;
}

void forgetEnded() {
    settling().removeIf([](const Ptr<TapHold>& hold) { return hold->isOver(); });
    liveHolds().removeIf([](const Weak<TapHold>& hold) { return !hold || hold->isOver(); });
}

} // namespace

bool TapHold::holds(ObjectArg control) const {
    const auto isControl = [&](const Ref<SceneObject>& held) { return held && held.get() == control.get(); };
    return !isOver() && _controls.any(isControl);
}

bool TapHold::isOver() const {
    return Time::unscaledTime() >= _endsAt;
}

// Only ever brings the end forward: with half a second given at 10 s, an end at 30 becomes 10.5,
// but one at 10.2 stays.
void TapHold::endIn(float seconds) {
    _endsAt = std::min(_endsAt, Time::unscaledTime() + seconds);
}

namespace TapHolds {

bool deliver(ObjectArg control, const std::function<void()>& handlers) {
    if (!control || isHeld(control)) {
        return false;
    }
    tapStack().push_back(control.get());
    // Pops on an exception too, or the control would count as tapped for good.
    const ScopeExit leave([] { tapStack().pop_back(); });
    handlers();
    return true;
}

const List<Ref<SceneObject>>& tapped() {
    return tapStack();
}

Ptr<TapHold> holdTapped(float seconds) {
    List<Ref<SceneObject>> controls = tapStack();
    controls.removeIf([](const Ref<SceneObject>& control) { return !control; });
    if (controls.empty()) {
        return nullptr;
    }
    const auto hold = make<TapHold>(std::move(controls), Time::unscaledTime() + seconds);
    forgetEnded();
    liveHolds().push_back(hold);
    return hold;
}

void letGo(const Ptr<TapHold>& hold) {
    if (hold) {
        hold->endIn(kSettlingSeconds);
        forgetEnded();
        settling().push_back(hold);
    }
}

bool isHeld(ObjectArg control) {
    return control && liveHolds().any([&](const Weak<TapHold>& hold) { return hold && hold->holds(control); });
}

} // namespace TapHolds
} // namespace tw
