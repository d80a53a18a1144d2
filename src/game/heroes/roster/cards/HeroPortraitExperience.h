/*
 * Declares the experience bar that hangs under a hero card, with switches for how its gains are
 * played. It stores no hero of its own: the current and the pending one are read through portrait,
 * so init comes first and update follows each filling of the card. Its two events tell listeners
 * when a refresh has been shown and when a gain has ended or been cut short by Clear.
 */
#pragma once

#include "base/Event.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "game/core/ioc/TheGame.h"

namespace tw {

class Animator;
class CanvasGroup;
class HeroPortrait;
class IGUIAnimation;
class IHeroesLibrary;
class Image;
class RectTransform;
class Slider;
class Text;
struct PlayerHero;

/// The experience bar under a hero card, with the upgrade arrow and the lock. Only for cards of player heroes:
///
///     instantiate(HeroPortraitExperience::loadTemplate(), card)->init(card);
class HeroPortraitExperience : public Component {
    TW_CLASS(HeroPortraitExperience, Component);

    // Serves as both value and maximum at the highest level, so the bar reads 1 of 1 and looks
    // full.
    static constexpr float MaximumLevelSliderValue = 1;
    /// Where the lock lies on a large card.
    static constexpr Vec2 HeroInfoAnchor{-23, 384};

    static Ref<HeroPortraitExperience> loadTemplate();

    Event<const Ref<HeroPortraitExperience>&> onAfterInitialUpdate;
    Event<const Ref<HeroPortraitExperience>&> onExperienceAnimationComplete;

    Ref<HeroPortrait> portrait;
    bool upgradable = false;
    /// A gain may run through several levels.
    bool animateWithLevels = false;
    // Chooses the card's trigger for reaching level 1, and matters only together with
    // animateWithLevels.
    bool animatePowerUp = false;
    // While set, update leaves the padlock where it was last put.
    bool rePositionLock = false;

    Ptr<PlayerHero> hero() const;
    Ptr<PlayerHero> heroTo() const;
    bool initialized() const;
    const Ref<Animator>& animator() const { return _animator; }
    float height() const;

    Ref<HeroPortraitExperience> init(const Ref<HeroPortrait>& target);
    /// The card calls this each time it is filled.
    void update(bool heroNameChanged);
    void setLockPosition();
    void changeExpParameters(float barHeight);
    void animateExperience(int start, int added);
    void Clear();
    void hideExceptLock();
    void setParams();

protected:
    // May run before init; showHero then stops at its initialized() check.
    void whenEnabled() override { showHero(); }

private:
    struct Gain;

    void showHero();
    void fill();
    void writeText(int current, bool hired);
    void showAnimations();
    void placeLock();
    bool isUnlocking() const;
    void stepGain(Gain& gain, float value);
    int stepLevels(Gain& gain, int current, bool atStart);
    void completeGain(int added);

    Ref<RectTransform> _rect;
    Ref<Image> _background;
    Ref<Image> _frame;
    Ref<Image> _sliderFill;
    Ref<Image> _sliderFillAdditional;
    Ref<Slider> _slider;
    Ref<CanvasGroup> _sliderCanvasGroup;
    Ref<Slider> _sliderAdditional;
    Ref<CanvasGroup> _sliderAdditionalCanvasGroup;
    Ref<Text> _expText;
    Ref<Animator> _animator;
    Ref<CanvasGroup> _lock;
    Ref<RectTransform> _lockRect;
    Ref<CanvasGroup> _arrow;
    Ref<SceneObject> _lockIcon;

    LazyInjection<IGUIAnimation> _guiAnimation;
    LazyInjection<IHeroesLibrary> _heroesLibrary;
    // Describes the level on display, so a gain across levels rewrites it at each step.
    bool _isMaximumLevel = false;
    bool _initialUpdateDone = false;
    bool _isExpAnimated = false;
};

} // namespace tw
