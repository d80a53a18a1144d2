// One tap, one order. While a tap's handlers run, the control that took it is known; whoever starts on that tap's
// behalf something that must not be started twice (an order to a server) holds the control until it is done. A held
// control takes no tap, wherever the tap comes from: a finger, the Enter key, or a click that a button delivers late.
// It takes taps again a moment after every hold on it has been let go, or once each has run out or the control itself
// is gone. The moment is for the fast line: a quick tap more of the same burst comes after an answer that may have
// turned the control into its opposite (a switch that now reads "off"), and was meant for what it showed before.
#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>

namespace tw {

/// Keeps its controls from taking taps for as long as it lives, up to its end. Dropped, it frees them at once;
/// `TapHolds::letGo` frees them a moment later.
class TapHold : public virtual Object {
public:
    TapHold(List<Ref<SceneObject>> controls, float endsAt) : _controls(std::move(controls)), _endsAt(endsAt) {}

    bool holds(ObjectArg control) const;
    bool isOver() const;
    /// It ends this much later at the most.
    void endIn(float seconds);

private:
    List<Ref<SceneObject>> _controls;
    /// In unscaled time: a hold whose work never reports back must not keep its control for good.
    float _endsAt;
};

namespace TapHolds {

/// Runs `handlers` as the tap of `control`, unless that control is held; says whether they ran. A tap delivered
/// inside another's handlers belongs to both controls.
bool deliver(ObjectArg control, const std::function<void()>& handlers);
/// The controls whose tap is being delivered, the outermost first; empty between taps.
const List<Ref<SceneObject>>& tapped();
/// Holds the controls of the tap being delivered for at most `seconds`, while the result is kept; null between taps.
Ptr<TapHold> holdTapped(float seconds);
bool isHeld(ObjectArg control);
/// How long a control still takes no tap once its hold has been let go.
inline constexpr float kSettlingSeconds = 0.5f;
/// Lets go of the hold, which keeps its controls for `kSettlingSeconds` more, unless it ends sooner.
void letGo(const Ptr<TapHold>& hold);

} // namespace TapHolds
} // namespace tw
