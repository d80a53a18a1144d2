#include "game/heroes/roster/cards/HeroPortraitStamina.h"

#include "base/Fields.h"
#include "base/Numbers.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/math/Scalar.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/gui/controls/animation/AnimatorExtension.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/controls/layout/LightLayoutGroup.h"
#include "game/gui/controls/timers/IGUITimer.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/heroes/roster/cards/HeroPortrait.h"
#include "game/heroes/roster/cards/HeroPortraitExperience.h"
#include "game/server/IServerTime.h"

#include <algorithm>

namespace tw {
namespace {

using namespace PlayerHeroExtension;

constexpr char kCycle[] = "Cycle";
/// How much a filled mark grows as it blinks in, past its size in the row.
constexpr float kGrownMarkScale = 1.5f;

bool needsRest(const Hero& hero) {
    return isRecovering(hero) || isAutobotRecovering(hero);
}

/// Null when the hero is free. A hero has one status at a time, so the first match is the only one.
const char* statusKey(const Hero& hero) {
    if (isOnDuty(hero)) {
        return "dialog/general/on_duty";
    }
    if (isOnRent(hero)) {
        return "dialog/general/mercenary";
    }
    if (inLove(hero)) {
        return "dialog/general/coupling";
    }
    return IsBotParty(hero) ? "dialog/general/bot_crew" : nullptr;
}

} // namespace

TW_FIELDS(HeroPortraitStamina, _recoveryText, _recoveryGroup, _staminaContainer, _staminaPartTemplate, _animator);

Ref<HeroPortraitStamina> HeroPortraitStamina::loadTemplate() {
    return Assets::load<SceneObject>("GUI/Widgets/HeroPortraitStamina")->getComponent<HeroPortraitStamina>();
}

void HeroPortraitStamina::whenEnabled() {
    _initialUpdateDone = false;
    _isSettling = false;
    startRoutine(updateWhenInitialized());
}

Routine HeroPortraitStamina::updateWhenInitialized() {
    // The marks are made once the whole card has been switched on.
    do {
        co_await nextFrame;
    } while (!initialized());
    update(false);
}

Ptr<PlayerHero> HeroPortraitStamina::hero() const {
    return portrait ? portrait->hero.as<PlayerHero>() : nullptr;
}

Ref<HeroPortraitStamina> HeroPortraitStamina::init(const Ref<HeroPortrait>& target, bool flashLastPart, float margin) {
    _flashLastPart = flashLastPart;
    if (portrait != target) {
        portrait = target;
        GUIUtils::placeAtOrigin(this, target);
        RectTransform::of(this)->fillParent();
        target->stamina = this;
        target->button()->addTargetGraphic(_recoveryText);
    }
    const float top = -margin - (target->experience ? target->experience->height() : 0);
    RectTransform::of(_staminaContainer)->setAnchoredPosition({0, top});
    return this;
}

int HeroPortraitStamina::toStaminaParts(int stamina) const {
    return divide(stamina, _heroesLibrary->battleStaminaCost);
}

int HeroPortraitStamina::partCount() const {
    return toStaminaParts(hero()->goHero->MaxStamina);
}

int HeroPortraitStamina::filledCount() const {
    return toStaminaParts(hero()->stamina);
}

Ref<Animator> HeroPortraitStamina::cycledStaminaPart() const {
    return _staminaParts.find([](const Ref<Animator>& part) { return part->getBool(kCycle); });
}

bool HeroPortraitStamina::initialized() {
    if (!hero() || !object()->activeInHierarchy()) {
        return false;
    }
    const bool hasLearnt = GOPlayerExtension::getGlobalFlag(_playerState->state(), GlobalFlags::tutorial_finished);
    _staminaContainer->object()->setActive(hasLearnt && !isLocked(hero()));
    // No wait for the first mark's animator: ours is ready as soon as it is active in the hierarchy, which a shown mark
    // is once the row is. A hero without marks, or a mark without its clips, would only hold the row for good.
    setStaminaParts(partCount());
    if (!std::exchange(_initialUpdateDone, true)) {
        initialUpdate();
    }
    return true;
}

void HeroPortraitStamina::setStaminaParts(int count) {
    while (_staminaParts.count() < count) {
        const Ref<RectTransform> part = _staminaContainer->CreateAndAddElement(_staminaPartTemplate);
        portrait->button()->addTargetGraphic(part->getComponent<Image>());
        _staminaParts.push_back(part->getComponent<Animator>());
    }
    for (int i = 0; i < _staminaParts.count(); ++i) {
        _staminaParts[i]->object()->setActive(i < count);
    }
    GUIUtils::setWidth(RectTransform::of(_staminaContainer),
                       static_cast<float>(count) * _staminaContainer->elementWidth);
    _staminaContainer->needResize = true;
    fitMarks();
}

// Five or six marks are wider than a small card, and would run into the marks of the card beside it: the row then
// shrinks, about its top, to the card's own width.
void HeroPortraitStamina::fitMarks() {
    if (!_staminaContainer || !_staminaPartTemplate) {
        return;
    }
    const Ref<RectTransform> row = RectTransform::of(_staminaContainer);
    const float grownMark = RectTransform::of(_staminaPartTemplate)->size().x * kGrownMarkScale;
    const float drawn = row->size().x + std::max(0.0f, grownMark - _staminaContainer->elementWidth);
    const float room = rectTransform()->size().x;
    const float scale = room > 0 && drawn > room ? room / drawn : 1;
    row->setLocalScale({scale, scale, 1});
}

void HeroPortraitStamina::initialUpdate() {
    const int filled = filledCount();
    for (int i = 0; i < partCount(); ++i) {
        AnimatorExtension::forceState(_staminaParts[i], i < filled ? BlinkInState : BlinkOutState);
        _staminaParts[i]->setBool(PartActive, i < filled);
        _staminaParts[i]->setBool(kCycle, _flashLastPart && i == filled - 1);
    }
    const bool resting = needsRest(hero());
    AnimatorExtension::forceState(_animator, isLocked(hero()) ? "Locked" : resting ? "Recovering" : "Recovered");
    _animator->setBool("Recovering", resting);
    Clear();
    setRecovered(resting ? 0 : 1);
    onAfterInitialUpdate(this);
}

void HeroPortraitStamina::setRecovered(float share) {
    const Hero shown = hero();
    if (!shown || statusKey(shown) || isLocked(shown) || portrait->isDisableBySelectedMerks) {
        return;
    }
    share = math::clamp01(share);
    // The very end must be reached exactly, however close the last step came.
    if (share != _recovered) {
        _recovered = share;
        showRecoveryGroup(1 - share);
        portrait->colorize(Color::red(), 1 - share);
    }
}

void HeroPortraitStamina::staminaFinished() {
    portrait->staminaFinished();
}

void HeroPortraitStamina::showRecoveryGroup(float alpha) {
    _recoveryGroup->setAlpha(alpha);
    _recoveryGroup->object()->setActive(alpha > 0);
}

void HeroPortraitStamina::update(bool heroNameChanged) {
    const bool wasUnlocked = _animator->currentState().isName("Locked") && !isLocked(hero());
    if (heroNameChanged || wasUnlocked) {
        _initialUpdateDone = false;
    }
    if (!initialized()) {
        return;
    }
    const int filled = filledCount();
    for (int i = 0; i < partCount(); ++i) {
        _staminaParts[i]->setBool(PartActive, i < filled);
        // The blink moves with the last filled mark: left where it was, an emptied mark would keep blinking, the
        // preparation screen would sync the other cards to it, and the settle wait would skip the wrong mark.
        _staminaParts[i]->setBool(kCycle, _flashLastPart && i == filled - 1);
    }
    if (!_staminaParts.empty()) {
        _staminaParts[0]->getComponent<Image>()->setColor(filled == 1 ? GUIConstant::ColorWarning() : Color::white());
    }
    if (!portrait->heroTo && !std::exchange(_isSettling, true)) {
        startRoutine(waitUntilSettled());
    }
    if (!isLocked(hero())) {
        _animator->setBool("Recovering", needsRest(hero()));
    }
    updateStatus();
}

void HeroPortraitStamina::updateStatus() {
    const Hero shown = hero();
    const char* status = ignoreBotStatus && IsBotParty(shown) ? nullptr : statusKey(shown);
    if (status) {
        _guiTimer->tryRemoveTimer(_recoveryText);
        _recoveryText->setText(service<ILocalization>()->localizedOrKey(status));
        showRecoveryGroup(1);
        return;
    }
    // A hero of the bot's crew with stamina left shows no countdown, so none runs under its hidden text.
    const bool counts = !IsBotParty(shown) || shown->stamina < 1;
    if (counts) {
        _guiTimer->createUpdateTimer(
            GUITimerSettings::fromDuration(_recoveryText, timeUntilNextStamina(shown, service<IServerTime>())));
    } else {
        _guiTimer->tryRemoveTimer(_recoveryText);
    }
    if (IsBotParty(shown)) {
        showRecoveryGroup(counts ? 1 : 0);
    } else {
        showRecoveryGroup(_recovered == kNoValue ? 0 : 1 - _recovered);
    }
}

// A cycling mark never rests in one state and a mark that is not running (a hidden one) never moves, so neither holds
// the wait; the other marks settle in any order.
bool HeroPortraitStamina::hasSettled() const {
    return _staminaParts.all([](const Ref<Animator>& part) {
        return !part->isInitialized() || part->getBool(kCycle) ||
               AnimatorExtension::isNameAndTime(part, part->getBool(PartActive) ? BlinkInState : BlinkOutState, 1);
    });
}

Routine HeroPortraitStamina::waitUntilSettled() {
    do {
        co_await nextFrame;
    } while (!hasSettled());
    _isSettling = false;
    portrait->animator->setBool("StaminaAppeared", true);
    portrait->checkRunUpdateStamina();
}

} // namespace tw
