/*
 * Shows the free reward in one of two looks, and a tap reads the name of the current image to tell
 * them apart. showReady locks the ready look, so a later showCooldown is only kept as a deferred
 * call until setCanCooldown(true) runs it. The cooldown look fills a slider from a repeating timer
 * task, which stops when the time runs out, when another look is shown or when the widget is
 * destroyed.
 */
#include "game/gui/controls/topbar/FreeBoosterIcon.h"

#include "base/Fields.h"
#include "base/Numbers.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/platform/IPlatformStuff.h"
#include "game/core/scene/SceneUtils.h"
#include "game/core/scheduling/ITimer.h"
#include "game/graphics/particles/ParticleAnimator.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/server/IServerTime.h"

namespace tw {

TW_FIELDS(FreeBoosterIcon, _button, _freeSplash, _progressSlider, _progressFill);

void FreeBoosterIcon::whenCreated() {
    ImageWidget::whenCreated();
    _freeSplash->setSprite(GUIUtils::getBundledSprite("Splash", "discount"));
    GUIUtils::setRibbonMaterial(_freeSplash, SplashColorSet::Warning, true);
    _progressFill->setColor(GUIConstant::ColorInfo());
    _button->onClick += bind(this, &FreeBoosterIcon::onTap);
}

void FreeBoosterIcon::whenDestroyed() {
    stopProgressTimer();
    ImageWidget::whenDestroyed();
}

void FreeBoosterIcon::showReady() {
    _canCooldown = false;
    // A cooldown held back from before is out of date now that the reward is ready again: shown later, it would hide
    // a reward that can be claimed.
    _deferredCooldownState = {};
    setImageName(ReadyStateName);
    // A claim that the server refused leaves the reward ready: it must stay claimable.
    _button->setInteractable(true);
    stopProgressTimer();
    _freeSplash->object()->parent()->setActive(true);
    if (!_effect) {
        _effect = GUIUtils::applyBundledEffect(image(), "Offers/Effects", ReadyStateName);
    }
    _progressSlider->object()->setActive(false);
    show();
}

void FreeBoosterIcon::showCooldown(int duration, std::int64_t cooldownAt) {
    if (!_canCooldown) {
        _deferredCooldownState = bind(this, [=, this] { showCooldown(duration, cooldownAt); });
        return;
    }
    setImageName("free_booster_cooldown");
    _button->setInteractable(true);
    // The end of the cooldown less the server's present time: with a duration of 3600 that began
    // at 1000, at 1600 there are 3000 seconds left, and the bar stands at 600 of 3600.
    startProgressTimer(saturateToInt(duration + cooldownAt - service<IServerTime>()->nowTimestamp()), duration);
    _freeSplash->object()->parent()->setActive(false);
    SceneUtils::disableDestroyAndReset(_effect);
    show();
}

void FreeBoosterIcon::setCanCooldown(bool can) {
    _canCooldown = can;
    if (can) {
        // The field is emptied before the call runs, so a kept cooldown is shown once at most.
        std::exchange(_deferredCooldownState, {}).callIfSet();
    }
}

int FreeBoosterIcon::timeLeft() const {
    return truncateToInt(_progressSlider->maxValue() - _progressSlider->value());
}

void FreeBoosterIcon::onTap() {
    if (imageName() == ReadyStateName) {
        // Disabled before the event is raised: a second tap cannot claim again, and a handler that
        // calls showReady at once still has the last word.
        _button->setInteractable(false);
        onClaimClick();
    } else {
        onCooldownClick();
    }
}

void FreeBoosterIcon::startProgressTimer(int timeLeft, int maxTime) {
    stopProgressTimer();
    _progressSlider->setMaxValue(maxTime);
    _progressSlider->object()->setActive(true);
    const DateTime start = service<IPlatformTime>()->now();
    const auto tick = [this, start, timeLeft, maxTime](const Ptr<ITimerTask>& task) {
        // Measured from the start on the platform's clock instead of counting ticks, so a late
        // tick adds no drift. A negative rest counts as 0, which leaves the bar full.
        const std::int64_t left = timeLeft - (service<IPlatformTime>()->now() - start).wholeSeconds();
        _progressSlider->setValue(maxTime - std::max<std::int64_t>(left, 0));
        if (left < 1) {
            task->stop();
        }
    };
    _progressTask = service<ITimer>()->createExecute(1000, bind(this, tick));
}

void FreeBoosterIcon::stopProgressTimer() {
    if (_progressTask) {
        std::exchange(_progressTask, {})->stop();
    }
}

} // namespace tw
