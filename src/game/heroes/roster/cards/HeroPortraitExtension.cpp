#include "game/heroes/roster/cards/HeroPortraitExtension.h"

#include "base/Fields.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/gui/controls/buttons/ButtonExtended.h"
#include "game/gui/core/IGUILoader.h"
#include "game/heroes/roster/cards/HeroPortraitExperience.h"
#include "game/heroes/roster/cards/HeroPortraitInitializingExtension.h"
#include "game/heroes/roster/cards/HeroPortraitStamina.h"

namespace tw {

TW_TABLE(HeroPortraitExtension) {
    TW_MEMBERS(showExperience, showGear, showGearUpg, showStamina, noColorized, colorizeOnlyRecovery, portraitSize,
               ignoreTextStatus, staminaMargin);
    TW_OPTIONAL(layoutElement, _etalonExperienceTemplate, _etalonStaminaTemplate);
}

void HeroPortraitExtension::Init(const Ptr<PlayerHero>& hero) {
    setData(hero);
    _id = hero->id;
    _expDiff = hero->goHero->ExpToLevelUp() - hero->exp;
    makeElements();
    attachAddOns();
    wireTaps();

    // `setRarity` makes a fresh copy of the ribbon's material for the new hero.
    _heroPortrait->clearRibbonMaterial();
    _heroPortrait->isCollectionCard = showGearUpg;
    // A change that still waits must not come in over the new data.
    _heroPortrait->heroTo = nullptr;
    HeroPortraitInitializingExtension::initFromCast(_heroPortrait, hero, portraitSize);
    if (!showGear) {
        _heroPortrait->toggleGear(false);
    }
    HeroPortraitInitializingExtension::setOnParentParams(_heroPortrait, Rect(), layoutElement);
    if (PlayerHeroExtension::isOpen(hero)) {
        // A hero not yet owned shows its weight on a panel whose size was laid out for another.
        _heroPortrait->reInitWeight();
    }
    _addUpgradeNotification.callIfSet(hero, _heroPortrait->object());
    applyTint();
    // Filling already laid the card out at `portraitSize`, and nothing since changes its size.
    _heroPortrait->animator->setEnabled(true);
}

void HeroPortraitExtension::makeElements() {
    if (!_heroPortrait) {
        _heroPortrait = service<IGUILoader>()->loadWidget<HeroPortrait>(this);
        // Under whatever the item's template lays over it, such as a badge.
        _heroPortrait->object()->setAsFirstSibling();
        heroPortraitBtn = _heroPortrait->button();
    }
    if (showStamina && !_portraitStamina) {
        _portraitStamina = instantiate(
            _etalonStaminaTemplate ? _etalonStaminaTemplate : HeroPortraitStamina::loadTemplate(), _heroPortrait);
    }
    if (showExperience && !_portraitExperience) {
        _portraitExperience =
            instantiate(_etalonExperienceTemplate ? _etalonExperienceTemplate : HeroPortraitExperience::loadTemplate(),
                        _heroPortrait);
    } else if (showExperience) {
        // Bound again: the lock keeps the place that the card's size gives it.
        _portraitExperience->setLockPosition();
    }
}

// A plain item answers no double tap, so it takes no handler for one; the team lists' items add theirs.
void HeroPortraitExtension::SetEnvironment(CardHandler onCardClick) {
    _onCardClick = std::move(onCardClick);
    if (heroPortraitBtn) {
        wireTaps();
    }
}

void HeroPortraitExtension::wireTaps() {
    heroPortraitBtn->onClickSingle -= bind(this, &HeroPortraitExtension::ItemClick);
    if (answersTaps()) {
        heroPortraitBtn->onClickSingle += bind(this, &HeroPortraitExtension::ItemClick);
    }
}

void HeroPortraitExtension::attachAddOns() {
    if (showExperience) {
        _portraitExperience->init(_heroPortrait);
    }
    if (showStamina) {
        _portraitStamina->init(_heroPortrait, false, staminaMargin)->ignoreBotStatus = ignoreTextStatus;
    }
}

void HeroPortraitExtension::applyTint() {
    if (colorizeOnlyRecovery) {
        // Switched off and on again, so that the portrait image takes its tint afresh.
        _heroPortrait->portrateImg()->setEnabled(false);
        _heroPortrait->portrateImg()->setEnabled(true);
    }
    if (noColorized || colorizeOnlyRecovery) {
        const bool resting =
            PlayerHeroExtension::isRecovering(Data()) || PlayerHeroExtension::isAutobotRecovering(Data());
        _heroPortrait->colorize(colorizeOnlyRecovery && resting ? Color::red() : Color::white(), 1);
    }
}

void HeroPortraitExtension::Clear() {
    if (!_heroPortrait) {
        return;
    }
    _heroPortrait->resetPose();
    if (_portraitExperience) {
        _portraitExperience->Clear();
    }
    _heroPortrait->animator->setEnabled(false);
    _heroPortrait->heroTo = nullptr;
}

void HeroPortraitExtension::ItemClick() {
    _onCardClick.callIfSet(this);
}

// The bar writes no difference text, so only its height is passed on.
void HeroPortraitExtension::changeExpParams(float height) {
    if (_portraitExperience) {
        _portraitExperience->changeExpParameters(height);
    }
}

void HeroPortraitExtension::animateExperience(int start, int end) {
    if (_portraitExperience) {
        _portraitExperience->animateExperience(start, end - start);
    }
}

} // namespace tw
