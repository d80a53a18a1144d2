#pragma once

#include "game/gui/controls/images/ImageWidget.h"

namespace tw {

class Button;
class ITimer;
class ITimerTask;
class ParticleAnimator;
class Slider;

/// The top bar's icon of the free reward: ready to be claimed, or filling up during its cooldown.
class FreeBoosterIcon : public ImageWidget {
    TW_CLASS(FreeBoosterIcon, ImageWidget);

    static constexpr char ReadyStateName[] = "free_booster_ready";

    Event<> onClaimClick;
    Event<> onCooldownClick;

    /// The ready look then stays, whatever `showCooldown` says, until `setCanCooldown`.
    void showReady();
    /// `cooldownAt` is its start on the server's clock.
    void showCooldown(int duration, std::int64_t cooldownAt);
    bool canCooldown() const { return _canCooldown; }
    void setCanCooldown(bool can);
    /// In seconds.
    int timeLeft() const;

protected:
    void whenCreated() override;
    void whenDestroyed() override;

    std::string spritesFolder() const override { return "Offers"; }

private:
    void onTap();
    void startProgressTimer(int timeLeft, int maxTime);
    void stopProgressTimer();

    Ref<Button> _button;
    Ref<Image> _freeSplash;
    Ref<Slider> _progressSlider;
    Ref<Image> _progressFill;
    Ref<ParticleAnimator> _effect;
    bool _canCooldown = true;
    Action<> _deferredCooldownState;
    Ptr<ITimerTask> _progressTask;
};

} // namespace tw
