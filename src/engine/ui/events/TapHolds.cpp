#include "engine/ui/events/TapHolds.h"

#include "base/ScopeExit.h"
#include "engine/scene/Time.h"

namespace tw {
namespace {

List<Ref<SceneObject>>& tapStack() {
    static List<Ref<SceneObject>> controls;
    return controls;
}

/// Only their owners keep them; a hold let go is simply gone from here.
List<Weak<TapHold>>& liveHolds() {
    static List<Weak<TapHold>> holds;
    return holds;
}

} // namespace

bool TapHold::holds(ObjectArg control) const {
    const auto isControl = [&](const Ref<SceneObject>& held) { return held && held.get() == control.get(); };
    return Time::unscaledTime() < _endsAt && _controls.any(isControl);
}

namespace TapHolds {

bool deliver(ObjectArg control, const std::function<void()>& handlers) {
    if (!control || isHeld(control)) {
        return false;
    }
    tapStack().push_back(control.get());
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
    liveHolds().removeIf([](const Weak<TapHold>& held) { return !held; });
    liveHolds().push_back(hold);
    return hold;
}

bool isHeld(ObjectArg control) {
    return control && liveHolds().any([&](const Weak<TapHold>& hold) { return hold && hold->holds(control); });
}

} // namespace TapHolds
} // namespace tw
