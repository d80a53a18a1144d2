/*
 * Checks in every frame whether the canvas group allows the glint, and starts a sweep when one is
 * due. A sweep is a tween owned by this component, so stopping the component's tweens ends it.
 */
#include "game/gui/controls/buttons/BlinkEffect.h"

#include "base/Fields.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace tw {

TW_TABLE(BlinkEffect) {}

void BlinkEffect::whenStarted() {
    _parentCanvasGroup = getComponentInParent<CanvasGroup>();
}

void BlinkEffect::whenDisabled() {
    // Forgetting the state makes the first allowed frame after enabling sweep at once, whatever is
    // left of the pause.
    _active = false;
    Tweens::stop(this);
}

// The sweep's loop lives in the frame update: the time of the next sweep stands for a routine waiting frame by frame.
void BlinkEffect::frameUpdate() {
    const bool allowed = !_parentCanvasGroup || _parentCanvasGroup->interactable();
    // Stores the new state and yields the old one, so the lines below can tell a change from a
    // steady state.
    const bool wasActive = std::exchange(_active, allowed);
    getComponent<Image>()->setEnabled(allowed);
    if (allowed && (!wasActive || Time::realtime() >= _nextSweepTime)) {
        // The pause is counted from the sweep's end: a distance of 900 takes 0.3 seconds, so the
        // next sweep starts 3.3 seconds after this one.
        _nextSweepTime = Time::realtime() + animate() + Pause;
    } else if (!allowed && wasActive) {
        Tweens::stop(this);
    }
}

float BlinkEffect::animate() {
    const float distance = RectTransform::of(object()->parent())->size().x + rectTransform()->size().x;
    const float seconds = distance / MovePerSecond;
    updateAnchoredPosition(0);
    Tweens::value(this, 0, distance, bind(this, &BlinkEffect::updateAnchoredPosition),
                  {.time = seconds, .ignoreTimeScale = true});
    return seconds;
}

void BlinkEffect::updateAnchoredPosition(float x) {
    rectTransform()->setAnchoredPosition({x, 0});
}

} // namespace tw
