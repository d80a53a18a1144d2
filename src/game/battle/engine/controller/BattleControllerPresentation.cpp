// Brings the HUD in line with the model, at the moments that the cutscenes and the generator report.

#include "base/Numbers.h"
#include "game/battle/engine/controller/BattleController.h"
#include "game/battle/engine/generator/IBattleGenerator.h"
#include "game/battle/engine/model/IBattleModel.h"
#include "game/battle/engine/model/IBattleParameters.h"
#include "game/battle/engine/modifications/IModification.h"
#include "game/battle/scene/heroes/HeroController.h"
#include "game/battle/scene/hud/BattleScreen.h"
#include "game/battle/scene/hud/HeroesHealthPanel.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/HeroBuffs.h"
#include "game/sequences/SequenceController.h"

namespace tw {
namespace {

constexpr float kFullRage = 100;

} // namespace

void BattleController::showIntroModifier() {
    if (isState(BattleStateType::AlliesPresent) && generator()->modification()->isShowOnIntro()) {
        _battleScreen->showModification();
    }
}

bool BattleController::isCritShot() {
    const Ptr<BattleStep> turn = currentTurn();
    return turn && turn->IsCrit;
}

std::string BattleController::getHeroSoundGroup(const std::string& heroPosition) {
    const Ref<HeroController> hero = _sequenceController->getHeroByPosition(heroPosition);
    return hero ? hero->audioGroup : std::string();
}

// The panel's pass has no end to call: a portrait left out keeps its place until its destroy animation ends.
void BattleController::heroesOrderChange() {
    OrderedMap<int, bool> hasSpecial;
    panel()->startArrangePortraits();
    for (const Ptr<HeroTurnMeta>& turn : generator()->getTurnOrder()) {
        if (turn->abilityType == AbilityType::Passive) {
            continue;
        }
        if (!hasSpecial.contains(turn->heroId)) {
            panel()->changePortraitPosition(turn->heroId);
            changeBuff(turn->heroId);
        }
        hasSpecial[turn->heroId] |= turn->abilityType == AbilityType::Active;
    }
    // The pass needs no closing call: a portrait left out keeps its place until its destroy animation takes it.
    for (const auto& [heroId, isSpecial] : hasSpecial) {
        panel()->setPortraitSpecial(heroId, isSpecial);
    }
}

void BattleController::specialTurnCreated(int heroId, bool isActiveSpecial) {
    panel()->setPortraitSpecial(heroId, isActiveSpecial);
    panel()->updatePortraitsPositions();
    // The player's heroes have the first ids.
    if (_battleModel->isPlayerHero(heroId) && heroId < std::ssize(_statistics.heroesAbilityCount)) {
        ++_statistics.heroesAbilityCount[heroId];
    }
}

void BattleController::changeBuff(int heroId) {
    const HeroBuffs& buffs = *_battleModel->getHero(heroId)->HeroBuffs;
    panel()->changePortraitBuff(heroId, buffs.positiveBuffsCount(), buffs.negativeBuffsCount(), buffs.Poisoned(),
                                buffs.Stun());
}

void BattleController::showDamage() {
    const Ptr<BattleStep> turn = currentTurn();
    if (!turn || std::exchange(_damageShowed, true)) {
        return;
    }
    if (turn->IsRageChange) {
        rageChanged(true, generator()->getPlayerRage(), generator()->getPlayerRageDescription());
    }
    for (const Ptr<BattleStepHero>& entry : turn->Heroes) {
        const Ptr<GOHero> hero = _battleModel->getHero(entry->Id);
        panel()->hideSpecialName(entry->Id);
        panel()->updateHealth(entry->Id, hero->CurrentHealth(), entry->Damage, !hero->IsLive(), entry->Heal);
        changeBuff(entry->Id);
        if (hero->HeroBuffs->Stun()) {
            panel()->setPortraitSpecial(entry->Id, false);
        }
    }
    panel()->sortDamage();
    // The screen shows nothing of its own when an enemy's step lands, so it is not told of one.
    _battleScreen->heroDamaged(isGestureSuccess());
    if (generator()->modification()->isShowOnDamage() && _battleModel->getHero(turn->Heroes.front()->Id)->IsShooter()) {
        _battleScreen->showModification();
    }
}

void BattleController::showPoisonDamage(int heroId, const Ptr<Damage>& damage) {
    const Ptr<GOHero> hero = _battleModel->getHero(heroId);
    panel()->updateHealth(heroId, hero->CurrentHealth(), damage, !hero->IsLive(), 0);
    _battleScreen->showModification();
}

void BattleController::rageChanged(bool isPlayer, float newValue, const std::string& rageDescription) {
    _battleScreen->setRageValue(newValue, rageDescription);
    if (isPlayer) {
        changeSpecialVisible(newValue >= kFullRage);
        onPlayerRageChanged(truncateToInt(newValue));
    }
}

void BattleController::changeSpecialVisible(bool isVisible) {
    if (isAutoBattle()) {
        return;
    }
    const List<Ptr<HeroTurnMeta>> turns = generator()->getTurnOrder();
    for (int id = 0; _battleModel->isPlayerHero(id); ++id) {
        const bool isQueued = turns.any(
            [id](const auto& turn) { return turn->heroId == id && turn->abilityType == AbilityType::Active; });
        panel()->toggleSpecialActive(id, isVisible && !isQueued && !_battleModel->getHero(id)->HeroBuffs->Stun());
    }
    panel()->updatePortraitsPositions();
}

void BattleController::onHeroesTurnsCountChanged() {
    const int limit = _battleModel->heroTurnsLimit();
    if (limit < 1 || isAutoBattle()) {
        return;
    }
    _battleScreen->showTurnCounter(generator()->heroesTurnsCount(), limit);
    if (generator()->heroesTurnsCount() > limit) {
        _isTreasureHuntStepIsOver = true;
        finishBattleImmediately(false, BattleReason::Finish);
    }
}

void BattleController::addRageToSide(HeroSide side, float rageCount) {
    // A quest may give rage as soon as the battle is ready, before its first wave has been set up.
    if (!_heroesCreated) {
        _pendingRage.push_back({side, rageCount});
        return;
    }
    generator()->addRageToSide(side, rageCount);
}

void BattleController::setFatalityChance(float newFatalityChance) {
    _battleModel->battleParameters()->parameters()->fatalityChance = newFatalityChance;
}

} // namespace tw
