#pragma once

#include "engine/scene/Component.h"
#include "game/core/ioc/TheGame.h"

namespace tw {

class ClipPlayer;
class IParticlePlayer;
class IScheduler;
class ISchedulerTask;
class ParticleSystem;
class Slider;
class Text;

/// The player's rage: a slider that glides to each new value, a word on what changed it, and a sign when it is full.
class RageBar : public Component {
    TW_CLASS(RageBar, Component);

    static constexpr float kFull = 100;

    /// A glide has ended.
    Event<Ref<RageBar>> onAnimateComplete;
    /// Emptying waits half a second, and the screen looks after the bar's particles.
    bool showParticle = false;

    /// Cancels the glide that runs or waits.
    void setRageValue(float rageValue, const std::string& rageDescription);
    float value() const;
    float maxValue() const;

private:
    void glide(float rageValue, const std::string& rageDescription);
    void describe(const std::string& rageDescription);
    void setRage(float newValue);
    void rageTweenComplete();
    /// The full sign and its particles, or neither.
    void showWhetherFull();
    void playCompleteParticle();
    void stopCompleteParticle();

    float animateTime = 1.5f;
    float emptyRageAnimateTime = 0.5f;
    Ref<Slider> _slider;
    Ref<ClipPlayer> rageAnim;
    Ref<Text> rageText;
    /// The name of a particle template.
    std::string completeParticle;
    Ref<SceneObject> rageFullText;

    Ptr<ISchedulerTask> _pendingGlide;
    Ref<ParticleSystem> _currentCompleteParticle;
    LazyInjection<IScheduler> _scheduler;
    LazyInjection<IParticlePlayer> _particlePlayer;
};

/// Gives the particle renderer on its object a flat quad, for a glow along the bar.
class RageHighlight : public Component {
    TW_CLASS(RageHighlight, Component);

    void updateMesh(float meshWidth);

    float height = 30;
};

} // namespace tw
