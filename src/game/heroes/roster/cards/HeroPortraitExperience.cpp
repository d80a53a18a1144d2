/*
 * Fills the experience bar of a hero card, plays gains on it and shows its arrow or padlock. A
 * refresh runs from update through showHero and fill to showAnimations, where a pending heroTo
 * with the same id becomes an animated gain. animateExperience then starts a number tween that
 * calls stepGain, with stepLevels when levels may be crossed, and finally completeGain. The flag
 * _isExpAnimated spans that time: it protects the second bar from a refill and lets Clear report a
 * gain that was cut short. A card must be bound with init before update can run.
 */
#include "game/heroes/roster/cards/HeroPortraitExperience.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/localization/ILocalization.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/gui/controls/animation/AnimatorExtension.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/tweens/IGUIAnimation.h"
#include "game/gui/core/style/GUISettings.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/roster/cards/HeroPortrait.h"

namespace tw {
namespace {

/// What stands for the next level's figure at the highest level: "MAX", in the player's language.
std::string maximumWord() {
    return service<ILocalization>()->localizedOrKey("dialog/general/max");
}

using namespace PlayerHeroExtension;

constexpr float kLargeCardHeight = 440;
constexpr float kGainPerSecond = 14;
constexpr float kShortestGain = 2;
constexpr float kLongestGain = 3.5f;
constexpr float kGainDelay = 1;

} // namespace

/// One animated gain of experience.
struct HeroPortraitExperience::Gain : Object {
    Ptr<GOHeroTemplate> heroTemplate;
    // Counted within startLevel, not as a total; stepLevels adds the level's own base to it.
    int start = 0;
    int added = 0;
    int startLevel = 0;
    /// The level that the last step showed.
    int level = 0;
};

TW_FIELDS(HeroPortraitExperience, _rect, _background, _frame, _sliderFill, _sliderFillAdditional, _slider,
          _sliderCanvasGroup, _sliderAdditional, _sliderAdditionalCanvasGroup, _expText, _animator, _lock, _lockRect,
          _arrow, _lockIcon);

Ref<HeroPortraitExperience> HeroPortraitExperience::loadTemplate() {
    return Assets::load<SceneObject>("GUI/Widgets/HeroPortraitExperience")->getComponent<HeroPortraitExperience>();
}

Ptr<PlayerHero> HeroPortraitExperience::hero() const {
    return portrait->hero.as<PlayerHero>();
}

Ptr<PlayerHero> HeroPortraitExperience::heroTo() const {
    return portrait->heroTo.as<PlayerHero>();
}

bool HeroPortraitExperience::initialized() const {
    // The portrait is tested first because hero() reads through it.
    return portrait && hero() && _animator->isInitialized();
}

float HeroPortraitExperience::height() const {
    return _rect->size().y;
}

Ref<HeroPortraitExperience> HeroPortraitExperience::init(const Ref<HeroPortrait>& target) {
    // A repeat call for the same card ends here, so its graphics are not added to the button
    // again.
    if (portrait == target) {
        return this;
    }
    portrait = target;
    // Measured before the placing and the new anchors, which could change what height() returns.
    const float barHeight = height();
    GUIUtils::placeAtOrigin(this, target);
    _rect->setAnchors({0, 0}, {1, 0});
    // The offsets restore the measured height and let the bar overlap the card by one unit: a
    // height of 56 gives -55 to 1, across the card's full width.
    _rect->setOffsets({0, 1 - barHeight}, {0, 1});
    // On a darkened card the bar's background keeps its rarity's colour, and a hire's padlock its own.
    const Ref<ButtonExtended> pressed = target->button();
    for (const Ref<Graphic>& graphic :
         List<Ref<Graphic>>{_frame, _expText, _sliderFill, _sliderFillAdditional, _arrow->getComponent<Image>()}) {
        pressed->addTargetGraphic(graphic);
    }
    for (const Ref<Image>& image : _lockRect->getComponentsInChildren<Image>(true)) {
        pressed->addTargetGraphic(image);
    }
    target->experience = this;
    return this;
}

// The animator is not switched off and on around the refresh: that resets nothing here, and the states that matter are
// forced when the animations are shown.
void HeroPortraitExperience::update(bool heroNameChanged) {
    if (heroNameChanged) {
        // With the flag down, fill resets the second bar for the new hero. This path raises no
        // completion event itself, whereas Clear does.
        _isExpAnimated = false;
        _guiAnimation->stopAnimationRecursive(this);
    }
    // A pending heroTo keeps the arrow hidden here, even for a hero who could be upgraded.
    _arrow->setAlpha(!heroTo() && isUpgradable(hero()) ? 1 : 0);
    _lock->setAlpha(isLocked(hero()) ? 1 : 0);
    if (!rePositionLock) {
        placeLock();
    }
    showHero();
}

void HeroPortraitExperience::setLockPosition() {
    // From here on update no longer places the padlock, so after a change of card size it takes
    // another call to move it.
    rePositionLock = true;
    placeLock();
}

// Our smaller cards are laid out smaller rather than scaled down whole, so the anchor, the padlock's place on a large
// card, would leave a smaller card's top; the height goes with the card's.
void HeroPortraitExperience::placeLock() {
    // A card 352 high gives 352 / 440 = 0.8, which puts the padlock at 384 * 0.8 = 307.2; the
    // horizontal offset is not scaled.
    const float scale = portrait->currentSizeDelta.y / kLargeCardHeight;
    _lockRect->setAnchoredPosition({HeroInfoAnchor.x, HeroInfoAnchor.y * scale});
}

void HeroPortraitExperience::changeExpParameters(float barHeight) {
    GUIUtils::setHeight(_rect, barHeight);
}

void HeroPortraitExperience::Clear() {
    _guiAnimation->stopAnimationRecursive(this);
    // The flag drops before the event goes out, so a listener that calls Clear again causes no
    // second report.
    if (std::exchange(_isExpAnimated, false)) {
        onExperienceAnimationComplete(this);
    }
}

void HeroPortraitExperience::hideExceptLock() {
    _background->object()->setActive(false);
    _frame->object()->setActive(false);
    _sliderCanvasGroup->setAlpha(0);
    _sliderAdditionalCanvasGroup->setAlpha(0);
    _expText->setAlpha(0);
}

void HeroPortraitExperience::setParams() {
    object()->setActive(true);
    _initialUpdateDone = false;
    if (initialized()) {
        fill();
        // Idle has to be forced before showAnimations, which may then force the locked or move
        // state over it.
        AnimatorExtension::forceState(_animator, "idle");
        showAnimations();
    }
}

void HeroPortraitExperience::showHero() {
    _sliderCanvasGroup->setAlpha(1);
    _sliderAdditionalCanvasGroup->setAlpha(0);
    _initialUpdateDone = false;
    // Enabling can come before a card is bound or the animator is ready; the bar then waits for a
    // later refresh.
    if (initialized()) {
        fill();
        showAnimations();
    }
}

void HeroPortraitExperience::fill() {
    const Hero shown = hero();
    const Ptr<RarityColors> colors = GUISettingsExtension::rarityColors(GUIConstant::settings(), shown->goHero->Rarity);
    // The kit draws the bar's frame once, in white, so the rarity's border colour stands in for a frame per rarity.
    _frame->setColor(colors->levelBorder);
    _sliderFill->setColor(colors->experienceBarFillColor);
    _sliderFillAdditional->setColor(colors->experienceBarFillColor);
    _background->setColor(colors->experienceBarBackColor);

    _isMaximumLevel = isMaximumLevel(shown);
    const float maximum = _isMaximumLevel ? MaximumLevelSliderValue : static_cast<float>(shown->goHero->ExpToLevelUp());
    // A running gain owns the second bar's value, so a refill in the middle must not set it to
    // zero.
    if (!_isExpAnimated) {
        _sliderAdditional->setValue(0);
    }
    // The maximum is set before writeText runs, since the figure after the slash is read back from
    // this slider.
    _slider->setMaxValue(maximum);
    _sliderAdditional->setMaxValue(maximum);
    // At the highest level or for a hire the bar is simply full; otherwise 30 of 120 fills a
    // quarter of it.
    _slider->setValue(_isMaximumLevel || isHire(shown) ? maximum : static_cast<float>(shown->exp));
    writeText(shown->exp, isHire(shown));
}

void HeroPortraitExperience::writeText(int current, bool hired) {
    const std::string maximum =
        _isMaximumLevel ? maximumWord() : GUIUtils::formatNumber(roundToInt(_slider->maxValue()));
    _expText->setText(format("{0}/{1}", GUIUtils::formatNumber(current), maximum));
    _expText->object()->setActive(!hired);
    _lockIcon->setActive(hired);
}

bool HeroPortraitExperience::isUnlocking() const {
    return isLocked(hero()) && heroTo() && !isLocked(heroTo());
}

void HeroPortraitExperience::showAnimations() {
    const Hero shown = hero();
    const Hero saved = heroTo();
    upgradable = !saved && isUpgradable(shown);
    if (isLocked(shown)) {
        AnimatorExtension::forceState(_animator, "locked");
    } else if (upgradable) {
        AnimatorExtension::forceState(_animator, "move");
    }
    // When levels may be crossed, stepLevels sets the locked and unlocking flags as the gain
    // reaches them, so they are left alone here.
    if (!animateWithLevels) {
        _animator->setBool("locked", isLocked(shown));
        _animator->setBool(Parameters::Upgradable, upgradable);
        _animator->setBool("unlocking", isUnlocking());
    }
    if (saved && saved->id == shown->id) {
        int added = saved->exp - shown->exp;
        if (animateWithLevels) {
            const Ptr<GOHeroTemplate> heroTemplate = _heroesLibrary->heroById(shown->goHero->HeroName);
            // Level experience is a running total, so the bases must be added in. With bases 0,
            // 100, 250 and 450, going from 80 at level 0 to 20 at level 2 gives 20 - 80 + 250 - 0
            // = 190.
            added += heroTemplate->levels[saved->l]->exp - heroTemplate->levels[shown->l]->exp;
        }
        animateExperience(shown->exp, added);
    }
    // Raised once per refresh, and after any gain has been started, so listeners find the bar
    // already set up.
    if (!std::exchange(_initialUpdateDone, true)) {
        onAfterInitialUpdate(this);
    }
}

void HeroPortraitExperience::animateExperience(int start, int added) {
    // An earlier gain must not report its end in the middle of this one's start.
    _guiAnimation->stopAnimationRecursive(this);
    const Ptr<Gain> gain = make<Gain>();
    gain->heroTemplate = _heroesLibrary->heroById(hero()->goHero->HeroName);
    gain->start = start;
    gain->added = added;
    gain->startLevel = hero()->l;
    gain->level = gain->startLevel;
    _isExpAnimated = true;
    _animator->setBool(Parameters::Upgradable, false);
    _slider->setValue(_isMaximumLevel ? MaximumLevelSliderValue : static_cast<float>(start));

    const auto settings = make<NumberAdditionSettings>();
    settings->target = object();
    settings->to = static_cast<float>(added);
    // A gain of 35 runs 35 / 14 = 2.5 seconds, one of 10 is held at 2 and one of 100 at 3.5. A
    // gain of zero or less also gets 2.
    settings->time = std::clamp(settings->to / kGainPerSecond, kShortestGain, kLongestGain);
    settings->delay = kGainDelay;
    settings->easeType = animateWithLevels ? EaseCurveType::linear : EaseCurveType::easeOutCubic;
    // The lambda shares ownership of the gain, which has to outlive this call.
    settings->onChange = bind(this, [this, gain](float value) { stepGain(*gain, value); });
    settings->onComplete = bind(this, [this, added] { completeGain(added); });

    if (added < 1) {
        _sliderAdditional->getComponent<Animator>()->setBool("flash", false);
    } else {
        // The end of an earlier gain may have hidden the first bar.
        _sliderCanvasGroup->setAlpha(1);
    }
    _sliderAdditionalCanvasGroup->setAlpha(1);
    // Shows the starting figures at once, as the tween itself begins only after its delay.
    stepGain(*gain, 0);
    _guiAnimation->changeNumber(settings);
}

void HeroPortraitExperience::stepGain(Gain& gain, float value) {
    const int gained = roundToInt(value);
    const int current = animateWithLevels ? stepLevels(gain, gain.start + gained, gained == 0) : gain.start + gained;
    writeText(current, isHire(hero()));
    _sliderAdditional->setValue(static_cast<float>(current));
    if (portrait->addedCountText) {
        portrait->addedCountText->setText(format("x{0}", gained));
    }
    if (gain.added >= 1) {
        // The arrow comes on when the second bar is full: from 80 of 120, a gain of 40 reaches it.
        // A gain below 1 skips this and leaves the flag off.
        upgradable = !_isMaximumLevel && _sliderAdditional->normalizedValue() >= 1;
        _animator->setBool(Parameters::Upgradable, upgradable);
    }
}

/// Gives the experience within the level that `current` reaches.
int HeroPortraitExperience::stepLevels(Gain& gain, int current, bool atStart) {
    const List<Ptr<GOHeroTemplateGradeLevel>>& levels = gain.heroTemplate->levels;
    // Bounded by the table as well as by max_level, which keeps levels[level + 1] below within
    // range.
    const int lastLevel = std::min(gain.heroTemplate->parameters->max_level, levels.count() - 1);
    const int total = current + levels[gain.startLevel]->exp;
    int level = lastLevel;
    // Searches down from the top for the highest base not above the total. With the bases 0, 100,
    // 250 and 450, a total of 175 stops at level 1, with 75 inside a span of 150.
    while (level > 0 && levels[level]->exp > total) {
        --level;
    }
    const int within = total - levels[level]->exp;
    // The highest level has no span to the next: its bars show full, as they do when the card is filled.
    _isMaximumLevel = level == lastLevel;
    const float span =
        _isMaximumLevel ? MaximumLevelSliderValue : static_cast<float>(levels[level + 1]->exp - levels[level]->exp);
    _slider->setMaxValue(span);
    _sliderAdditional->setMaxValue(span);
    if (level != gain.startLevel) {
        // The starting value belonged to an earlier level, so past it the first bar is emptied and
        // the second alone shows progress.
        _slider->setValue(_isMaximumLevel ? span : 0);
    }

    if (level == 0 && atStart) {
        _animator->setBool("locked", isLocked(hero()));
    }
    // On level 0 the strength follows the progress, so 80 of 100 passes 0.8; from level 1 on it is
    // 1.
    portrait->colorize(Color::white(), level == 0 ? static_cast<float>(within) / span : 1);
    // Compared with the previous step, so a crossing triggers once, and a step that jumps two
    // levels still sets one trigger.
    if (level > gain.level) {
        const char* unlock = animatePowerUp ? "PowerUpUnlock" : "OfferUnlock";
        portrait->animator->setTrigger(level == 1 ? unlock : "OfferUpgrade");
        // True at the first crossing only, which is why gain.level is updated after this test.
        if (gain.level == gain.startLevel) {
            _animator->setBool("unlocking", isUnlocking());
        }
    }
    gain.level = level;
    portrait->setLevel(level);
    return within;
}

void HeroPortraitExperience::completeGain(int added) {
    // Lowered before the event, so a listener that refills the card gets the second bar reset and
    // one that calls Clear gets no second report.
    _isExpAnimated = false;
    onExperienceAnimationComplete(this);
    if (added >= 1) {
        _sliderAdditional->getComponent<Animator>()->setBool("flash", true);
        // A listener may have filled the card anew, which hides the second bar.
        if (_animator->getBool(Parameters::Upgradable) && _sliderAdditionalCanvasGroup->alpha() > 0) {
            _sliderCanvasGroup->setAlpha(0);
        }
    }
}

} // namespace tw
