/*
 * Fills the text blocks of a battle portrait and starts the animation that shows them. Each show
 * method sets its texts and colors first and then goes through `play`, which fires one trigger and
 * moves the whole block. The number clips report back through `hideDamage`, which raises
 * `onHideStart`.
 */
#include "game/battle/scene/hud/BattlePortraitText.h"

#include "base/Fields.h"
#include "engine/animation/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"

namespace tw {
namespace {

constexpr char kShowSpecial[] = "ShowSpecial";

} // namespace

TW_FIELDS(BattlePortraitText, damageText, plusText, qteText, dmgText, hpText, critText, specialName, specialDescription,
          stateDescription, damageColor, healColor, damageSize, critSize, dodgeBlockFreeAttackColor, poisonStunColor,
          _animator, hideDamage);

void BattlePortraitText::showDamage(int baseDamage, int qteDamage, bool isCrit, bool isHeal, float positionOffset) {
    // With no number there is no clip to report the fade, so the event is raised here at once; a
    // listener waiting for it would otherwise wait on.
    if (baseDamage == 0) {
        onHideStart();
        return;
    }
    // A critical hit folds the bonus into one number: 40 and 15 read "55". A plain hit shows "40"
    // and "15" as separate texts with `plusText`, and a bonus of 0 leaves only "40".
    damageText->setText(std::to_string(isCrit ? baseDamage + qteDamage : baseDamage));
    damageText->setColor(isHeal ? healColor : damageColor);
    qteText->setText(std::to_string(qteDamage));
    for (const Ref<Text>& number : {damageText, plusText, qteText}) {
        number->setFontSize(isCrit ? critSize : damageSize);
    }

    const bool showsExtra = qteDamage > 0 && !isCrit;
    damageText->object()->setActive(true);
    plusText->object()->setActive(showsExtra);
    qteText->object()->setActive(showsExtra);
    dmgText->object()->setActive(!isHeal && !isCrit);
    hpText->object()->setActive(isHeal);
    critText->object()->setActive(isCrit);
    play(isCrit ? "ShowCrit" : "ShowDamage", positionOffset);
}

void BattlePortraitText::showSpecial(const std::string& specName, const std::string& specDescription, bool isActive,
                                     float positionOffset) {
    const AbilityColors colors = GUIConstant::settings()->abilityColors;
    specialName->setText(specName);
    specialName->setColor(isActive ? colors.activeSpecialColor : colors.passiveSpecialColor);
    specialDescription->setText(specDescription);
    play(kShowSpecial, positionOffset);
}

void BattlePortraitText::showSpecialEnd() {
    // A trigger that has not been consumed yet could still open the panel later, so it is
    // withdrawn before the current state is checked.
    _animator->resetTrigger(kShowSpecial);
    // Its panel would cover the numbers that follow.
    if (_animator->currentState().isName("special")) {
        _animator->play("rest");
    }
}

void BattlePortraitText::showState(const std::string& state, bool isPoisonStun, float positionOffset) {
    stateDescription->setText(state);
    stateDescription->setColor(isPoisonStun ? poisonStunColor : dodgeBlockFreeAttackColor);
    play("ShowState", positionOffset);
}

void BattlePortraitText::play(const char* trigger, float positionOffset) {
    _animator->setTrigger(trigger);
    const Ref<RectTransform> rect = RectTransform::of(object());
    // Only the height changes; x keeps its current value.
    rect->setAnchoredPosition({rect->anchoredPosition().x, positionOffset});
}

} // namespace tw
