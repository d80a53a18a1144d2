/*
 * Drives one hero's portrait in a battle. Calls from outside become animator flags and triggers,
 * tweens, and values in the portrait's own material, and several getters read their answer back
 * from the animator or the material instead of a separate field. Taps pass through a gate before
 * they reach the portrait's listeners. The end comes in two steps: death strips the marks and
 * waits for the damage text to begin hiding, and only then does the destruction play and get
 * announced.
 */
#include "game/battle/scene/hud/BattlePortrait.h"

#include "base/Fields.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/battle/scene/hud/BattlePortraitText.h"
#include "game/battle/scene/hud/ChangeHealthColor.h"
#include "game/graphics/particles/IParticlePlayer.h"
#include "game/gui/controls/animation/MotionBehaviours.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"

#include <cmath>

namespace tw {
namespace {

constexpr char kHealthAmount[] = "_HPAmount";
// A name of its own lets a new health change stop the old one without touching other tweens on the
// same object.
constexpr char kHealthTween[] = "health";
constexpr char kShowSpecial[] = "ShowSpecial";
constexpr char kSetSpecialActive[] = "SetSpecialActive";
constexpr char kFirstPortrait[] = "FirstPortrait";
/// The body's scale in the clip's "acting" state, while `kFirstPortrait` is set.
constexpr float kActingScale = 1.3f;
constexpr char kActive[] = "Active";
constexpr char kSaturation[] = "_Saturation";
/// Grey enough to step back, with a trace of colour left to tell the heroes apart.
constexpr float kDesaturated = 0.3f;
/// A scratch and a last breath both stay visible on the bar.
constexpr float kLeastHealthStep = 0.05f;
constexpr float kTiltSeconds = 0.2f;
constexpr float kSpecialIconHeight = 200;

} // namespace

TW_STRUCT_FIELDS(BattlePortrait::BattlePortraitEffects, specialIcon, portraitExplosion);

TW_TABLE(BattlePortrait) {
    TW_MEMBERS(button, portrait, portraitImage, buffIcon, debuffIcon, buffsOffset, healthAnim, playerFrameColor,
               enemyFrameColor, damageText, portraitText, normalShakeAmount, critShakeAmount, normalShakeTime,
               critShakeTime, wiggleAmount, stunAmount, activeSpecialIcon, specialIcon, effects, deathAnim);
    TW_MEMBERS(enhancementImages, enhanceSprites, portraitWidth, firstPortraitWidth, indent, transationSpeed, hateImage,
               rarityImage, levelText, _poisonMark, _stunMark, _turnLabel, _turnPlate, _animator, _transaction);
    TW_MEMBERS(animateSpecialIcon, stopAnimateSpecialIcon, startWiggle, destroyBattlePortrait);
    TW_OPTIONAL(factionBuffIcon);
}

void BattlePortrait::whenCreated() {
    ImageWidget::whenCreated();
    hateImage->setEnabled(false);
    // Frame colour, health and saturation are all written into this material, so each portrait
    // needs its own copy; with a shared one, a change to one hero would show on the others.
    portraitImage->setMaterial(portraitImage->material()->clone());
    button->onClick += bind(this, &BattlePortrait::buttonClick);
}

void BattlePortrait::whenStarted() {
    ImageWidget::whenStarted();
    startRoutine(preparePictures());
}

// The acting hero's portrait grows, the dead one's breaks in halves, and each of these pictures is a shrinking of the
// whole portrait: they are made once the portrait is laid out and shown, rather than in the frame in which a hero's
// turn begins or ends or in which the hero falls.
Routine BattlePortrait::preparePictures() {
    while (!portraitImage->hasBeenDrawn()) {
        co_await nextFrame;
    }
    portraitImage->prepareScaled(1);
    portraitImage->prepareScaled(kActingScale);
    // A portrait that joins in the middle of a battle spreads the work over two frames.
    co_await nextFrame;
    for (const Ref<Image>& piece : deathAnim->getComponentsInChildren<Image>(true)) {
        piece->prepareScaled(1);
    }
}

Material& BattlePortrait::pictureMaterial() {
    return *portraitImage->material();
}

void BattlePortrait::setImageName(const std::string& name) {
    const Ptr<Sprite> sprite = getSprite(name);
    // An unknown name changes nothing: the old picture stays, and so does the old name that
    // imageName returns.
    if (!sprite) {
        return;
    }
    // The pieces of the death animation get the same sprite, so that the portrait that breaks
    // shows this hero.
    for (const Ref<Image>& piece : deathAnim->getComponentsInChildren<Image>(true)) {
        piece->setSprite(sprite);
    }
    portraitImage->setSprite(sprite);
    _imageName = name;
}

void BattlePortrait::setSide(bool isPlayer) {
    _isPlayer = isPlayer;
    const Color color = isPlayer ? playerFrameColor : enemyFrameColor;
    pictureMaterial().setColor("_SideColor", color);
    _turnPlate->setColor(color);
    localization()->translate(isPlayer ? "player" : "enemy", _turnLabel);
}

void BattlePortrait::setLevel(int level) {
    levelText->setText(std::to_string(level));
}

void BattlePortrait::setRarity(GOHeroRarity rarity) {
    if (const Ptr<RarityColors> colors = GUISettingsExtension::rarityColors(GUIConstant::settings(), rarity)) {
        // The colours go into a copy, which keeps them from other images that use the same
        // material. A rarity without colours leaves the image as it was.
        const Ptr<Material> material = rarityImage->material()->clone();
        material->setColor("_ShieldColor", colors->experienceBarFillColor);
        material->setColor("_EncounterColor", colors->levelBorder);
        rarityImage->setMaterial(material);
    }
}

void BattlePortrait::setEnhancement(int enhanceLevel, GOHeroRarity rarity) {
    const int spriteIndex = static_cast<int>(rarity);
    for (int index = 0; index < enhancementImages.count(); ++index) {
        // The level is the number of images lit: level 2 lights indices 0 and 1 and turns the
        // others off. The rarity only picks which sprite they carry, and one without a sprite in
        // the list keeps the sprite already there.
        enhancementImages[index]->object()->setActive(index < enhanceLevel);
        if (enhanceLevel > 0 && enhanceSprites.hasIndex(spriteIndex)) {
            enhancementImages[index]->setSprite(enhanceSprites[spriteIndex]);
        }
    }
}

void BattlePortrait::setFactionBuff(bool active) {
    // The icon is optional in the template, hence the check.
    if (factionBuffIcon) {
        factionBuffIcon->setActive(active);
    }
}

// Sets the scale for later health updates and fills the bar, since 0 means that nothing is
// missing. It has to come before updateHealthBar, which shows a full bar as long as the maximum is
// 0.
void BattlePortrait::setMaxHealth(float amount) {
    _maxHealth = amount;
    setHealthValue(0);
}

float BattlePortrait::getHealthValue() {
    return pictureMaterial().getFloat(kHealthAmount);
}

void BattlePortrait::setHealthValue(float newValue) {
    // Only an exact 0 or 1 may show a completely full or empty bar. Anything between is held
    // within 0.05 and 0.95, so 0.01 missing is drawn as 0.05 and 0.99 as 0.95.
    const bool isFullOrEmpty = newValue == 0 || newValue == 1;
    pictureMaterial().setFloat(
        kHealthAmount, isFullOrEmpty ? newValue : math::clamp(newValue, kLeastHealthStep, 1 - kLeastHealthStep));
}

// Takes the health that is left, not the missing part. With a maximum of 200, a value of 150 gives
// 50 / 200 = 0.25 missing, and 250 gives -0.25, which is clamped to 0.
void BattlePortrait::updateHealthBar(float newValue, float time) {
    // Health above the base maximum, which buffs allow, is a full bar and not a scratched one.
    const float missing = _maxHealth > 0 ? math::clamp01((_maxHealth - newValue) / _maxHealth) : 0;
    // Stopped before the immediate branch as well, or a running tween would overwrite the value
    // set there.
    Tweens::stop(object(), kHealthTween);
    if (time <= 0) {
        setHealthValue(missing);
        return;
    }
    // Starts from what the bar shows now, so a change that interrupts another carries on without a
    // jump. Every step goes through setHealthValue and its limits.
    Tweens::value(object(), getHealthValue(), missing, bind(this, &BattlePortrait::setHealthValue),
                  {.name = kHealthTween, .time = time, .ignoreTimeScale = true});
    if (!healthAnim->isPlaying()) {
        healthAnim->play();
    }
}

void BattlePortrait::setPoisoned(bool isPoisoned) {
    const Ref<ChangeHealthColor> healthColor = portraitImage->getComponent<ChangeHealthColor>();
    healthColor->isPoisoned = isPoisoned;
    // The colour is refreshed by hand only while the component is disabled; an enabled one just
    // gets the new flag.
    if (!healthColor->enabled()) {
        healthColor->updateColor(false);
    }
    _poisonMark->setActive(isPoisoned);
}

void BattlePortrait::setStunned(bool isStunned) {
    // Only a real change starts the rotation, so repeated calls do not restart it. The field
    // already holds the new state when tilt() reads it, which makes the tween end at the stun
    // angle or upright.
    if (std::exchange(_isStunned, isStunned) != isStunned) {
        Tweens::rotateTo(portrait, tilt(), {.time = kTiltSeconds, .ignoreTimeScale = true});
        _stunMark->setActive(isStunned);
    }
}

void BattlePortrait::changeBuffsCount(int buffsCount) {
    changeIconsCount(buffsCount, buffIcon, buffIcons, "ShowBuff");
}

void BattlePortrait::changeDebuffsCount(int debuffsCount) {
    changeIconsCount(debuffsCount, debuffIcon, debuffIcons, "ShowDebuff");
}

// Brings the row of icons to the wanted count by adding or removing at its end; those that stay
// are not rebuilt.
void BattlePortrait::changeIconsCount(int count, const Ref<SceneObject>& pattern, List<Ref<SceneObject>>& icons,
                                      const char* flag) {
    while (icons.count() < count) {
        const Ref<SceneObject> icon = instantiate(pattern, pattern->parent());
        // The count before the push is the new icon's index: the first sits at zero, the third at
        // twice the offset.
        icon->transform()->setLocalPosition(buffsOffset * static_cast<float>(icons.count()));
        icon->setActive(true);
        icon->setAsFirstSibling();
        icons.push_back(icon);
    }
    // A negative count is treated as 0; otherwise the loop would go on taking icons from an empty
    // list.
    while (icons.count() > std::max(count, 0)) {
        icons.takeLast()->destroy();
    }
    _animator->setBool(flag, count > 0);
}

void BattlePortrait::setSpecialIcon(const Ptr<Sprite>& specialSprite) {
    activeSpecialIcon->setSprite(specialSprite);
    specialIcon->setSprite(specialSprite);
}

// Showing activates the icon's object and restores full colour, while hiding only clears the
// animator flag and leaves the object active. Hiding an icon that was never activated does
// nothing.
void BattlePortrait::changeSpecialIconVisible(bool isVisible) {
    if (isVisible) {
        activeSpecialIcon->object()->setActive(true);
        saturate();
        _animator->setBool(kShowSpecial, true);
    } else if (activeSpecialIcon->object()->activeSelf()) {
        _animator->setBool(kShowSpecial, false);
    }
}

bool BattlePortrait::isSpecialActive() const {
    return _animator->getBool(kSetSpecialActive);
}

// The flag holds the state and can be read back through isSpecialActive; the trigger fires on
// activation alone. Listeners are told on every call, even when the state stays the same.
void BattlePortrait::setSpecialActive(bool isActive) {
    _animator->setBool(kSetSpecialActive, isActive);
    if (isActive) {
        _animator->setTrigger("SpecialActive");
    }
    onSetSpecialActive(this, isActive);
}

void BattlePortrait::animateSpecialIcon() {
    // The field holds one particle, so a second start must first remove the earlier one or nothing
    // could stop it any more.
    stopAnimateSpecialIcon();
    _specialParticle = _particlePlayer->playUIParticle(effects.specialIcon, RectTransform::of(activeSpecialIcon), true);
}

void BattlePortrait::stopAnimateSpecialIcon() {
    if (_specialParticle) {
        // The field is emptied in the same step, which makes a repeated stop harmless.
        _particlePlayer->destroyParticle(std::exchange(_specialParticle, nullptr));
    }
}

void BattlePortrait::setIsPortraitActive(bool active) {
    _isPortraitActive = active;
    onSetIsPortraitActive(this, active);
}

void BattlePortrait::buttonClick() {
    // The button reports every tap, but listeners of onButtonClick hear only those made while the
    // portrait is active.
    if (_isPortraitActive) {
        onButtonClick();
    }
}

void BattlePortrait::toggleActive(bool isActive) {
    _animator->setBool(kActive, isActive);
}

void BattlePortrait::toggleActiveSelector(bool isActive) {
    _animator->setBool("ActiveSelector", isActive);
}

void BattlePortrait::toggleTacticVisible(bool isVisible) {
    _animator->setBool("TacticShowed", isVisible);
}

void BattlePortrait::animateScale(bool upsize) {
    // getPortraitWidth reads this same flag, so the reported width changes at once and does not
    // wait for the animation.
    _animator->setBool(kFirstPortrait, upsize);
}

void BattlePortrait::saturate() {
    pictureMaterial().setFloat(kSaturation, 1);
}

// The row and the target selection grey the heroes who take no part in what happens now; a greying that left the
// colour as it was would leave them no way to set the acting hero and the targets apart.
void BattlePortrait::desaturate() {
    pictureMaterial().setFloat(kSaturation, kDesaturated);
}

float BattlePortrait::saturation() {
    return pictureMaterial().getFloat(kSaturation);
}

bool BattlePortrait::isActiveLook() const {
    // This is the look set by toggleActive. It is independent of isPortraitActive, which decides
    // whether taps count.
    return _animator->getBool(kActive);
}

void BattlePortrait::toggleSelectorParticle(bool isEnable, bool isHate) {
    // Stored before the wiggle starts, because its routine reads the field a frame later. The mark
    // depends on hate alone; the wiggle needs the selector to be enabled as well.
    _isHated = isHate;
    // The hate animation only pulses the mark, so the mark itself is shown for a hated hero alone.
    hateImage->setEnabled(isHate);
    portrait->getComponent<Animator>()->setBool("IsHate", isHate);
    isEnable&& isHate ? startWiggle() : stopWiggle();
}

void BattlePortrait::startWiggle() {
    if (isActiveAndEnabled()) {
        startRoutine(wiggle());
    }
}

Routine BattlePortrait::wiggle() {
    Tweens::stop(portrait, WiggleName);
    co_await nextFrame;
    // The hate may have been withdrawn during the frame of waiting, and the shake that follows
    // loops without end.
    if (_isHated) {
        Tweens::shakeRotation(portrait, {0, 0, wiggleAmount},
                              {.name = WiggleName, .loop = TweenLoopType::loop, .ignoreTimeScale = true});
    }
}

void BattlePortrait::stopWiggle() {
    Tweens::stop(portrait, WiggleName);
    // A stopped shake leaves the portrait at whatever angle it had reached. Going back to tilt()
    // keeps a stunned hero leaning instead of setting it upright.
    portrait->transform()->setLocalEulerAngles(tilt());
}

void BattlePortrait::shake(bool isCrit) {
    const Vec2 amount = isCrit ? critShakeAmount : normalShakeAmount;
    // This moves the position, while the wiggle and the stun turn the portrait, so a hit does not
    // disturb either.
    Tweens::shakePosition(portrait, {amount.x, amount.y, 0},
                          {.time = isCrit ? critShakeTime : normalShakeTime, .ignoreTimeScale = true});
}

float BattlePortrait::getPortraitWidth() const {
    return _animator->getBool(kFirstPortrait) ? firstPortraitWidth : portraitWidth;
}

void BattlePortrait::animateTranslate(float xPos, float yPos) {
    // Longer slides play faster: with a transationSpeed of 894, a distance of 447 gives a speed of
    // 1.5 and one of 894 gives 2. The distance is horizontal only and counts from the previous
    // target, so it must be worked out before newPosition is overwritten.
    _animator->setFloat("AnimationSpeed", std::abs(_transaction->newPosition.x - xPos) / transationSpeed + 1);
    _transaction->newPosition = {xPos, yPos, 0};
    _animator->setTrigger("Transact");
}

void BattlePortrait::animateTeleport(float xPos, float yPos) {
    _transaction->newPosition = {xPos, yPos, 0};
    _animator->setTrigger("Teleport");
}

float BattlePortrait::currentTextOffset() const {
    // Texts are raised by 200 while the special icon is shown but the special is not yet active.
    // In every other state they start at their usual height.
    return _animator->getBool(kShowSpecial) && !isSpecialActive() ? kSpecialIconHeight : 0;
}

void BattlePortrait::showDamage(int amount, bool isCrit, bool isHeal) {
    damageText->showDamage(amount, 0, isCrit, isHeal, currentTextOffset());
}

void BattlePortrait::raiseDamage(float distance) {
    const Ref<RectTransform> damageGroup = RectTransform::of(damageText);
    // The distance is added to the current place, so several calls add up.
    damageGroup->setAnchoredPosition(damageGroup->anchoredPosition() + Vec2{0, distance});
}

void BattlePortrait::showSpecialName(const std::string& specialNameText, const std::string& specialDescriptionText) {
    portraitText->showSpecial(specialNameText, specialDescriptionText, true, currentTextOffset());
}

void BattlePortrait::hideSpecialName() {
    portraitText->showSpecialEnd();
}

void BattlePortrait::showState(const std::string& stateName, bool isPoisonOrStun) {
    portraitText->showState(stateName, isPoisonOrStun, currentTextOffset());
}

// Prepares the end without playing it: the destruction follows when the damage text starts to
// hide. Until then the portrait stays, without buffs or special icon, and taps no longer reach
// anyone through onButtonClick.
void BattlePortrait::death() {
    damageText->onHideStart += bind(this, &BattlePortrait::destroyBattlePortrait);
    changeSpecialIconVisible(false);
    changeBuffsCount(0);
    changeDebuffsCount(0);
    onButtonClick.clear();
}

void BattlePortrait::destroyBattlePortrait() {
    // The hide event can come again and the method can also be called directly, so only the first
    // call goes through.
    if (std::exchange(_isDestroyed, true)) {
        return;
    }
    _animator->setTrigger("Destroy");
    _particlePlayer->playParticle(effects.portraitExplosion, object());
    stopAnimateSpecialIcon();
    // Raised last, so listeners find isDestroyed already true and the special's particle gone. The
    // object itself is not destroyed here.
    onAnimateDestroy(this);
}

} // namespace tw
