// The steps of a turn, and playing a battle out.

#include "game/battle/engine/BattleLog.h"
#include "game/battle/engine/abilities/HeroAbilityFactory.h"
#include "game/battle/engine/abilities/IHeroAbility.h"
#include "game/battle/engine/generator/BattleGenerator.h"
#include "game/battle/engine/generator/BattleGeneratorRage.h"
#include "game/battle/engine/generator/IBattleGeneratorAI.h"
#include "game/battle/engine/model/IBattleModel.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/HeroBuffs.h"
#include "game/data/store/BattlePass.h"

namespace tw {
namespace {

constexpr char kPoison[] = "Poison";

/// Two sides that cannot die, or that heal faster than they hurt, would otherwise hang the game.
constexpr int kMostPlayOutSteps = 10000;

SequenceType deathVariantOf(SequenceType type) {
    switch (type) {
    case SequenceType::Poison:
        return SequenceType::PoisonDeath;
    case SequenceType::PoisonDefend:
        return SequenceType::PoisonDefendDeath;
    case SequenceType::Special:
        return SequenceType::SpecialDeath;
    case SequenceType::SpecialDefend:
        return SequenceType::SpecialDefendDeath;
    default:
        return type;
    }
}

/// A dodge and a fatality are attacks whose outcome is already known.
bool awaitsResult(const BattleStep& step) {
    const SequenceType type = step.ActionType();
    return !step.isSpecial() && !SequenceTypeExtention::isDodge(type) && !SequenceTypeExtention::isFatality(type);
}

} // namespace

Ptr<BattleStep> BattleGenerator::getNextStep() {
    onBeforeStep();
    turnStart();
    _currentStep = _fatalityStep ? std::exchange(_fatalityStep, nullptr) : turn();
    _turnState = awaitsResult(*_currentStep) ? TurnState::AwaitsResult : TurnState::Resolved;
    applyDamage(*_currentStep);
    if (!isInteractive()) {
        onPreAttack(_currentStep);
    }
    concludeStep(&IHeroAbility::turnCorrectAfterDamage);

    if (_enemyRage->isMaxRage()) {
        autoUseRage(HeroSide::Enemy, HeroSide::Player);
    }
    if (_playerRage->isMaxRage() && !isInteractive()) {
        autoUseRage(HeroSide::Player, HeroSide::Enemy);
    }
    if (_currentStep->isDeathType()) {
        _currentStep->setActionType(deathVariantOf(_currentStep->ActionType()));
    }
    return _currentStep;
}

Ptr<BattleStep> BattleGenerator::getStepResult(QTEResult result) {
    // An empty step has no attacker for the tactic, the damage or the rage to work on, so it goes back as it is.
    if (!_currentAbility) {
        _log->Log(LogTag, "Current ability not found");
        return make<BattleStep>();
    }
    if (isInteractive()) {
        onPreAttack(_currentStep);
    }
    _currentStep = turnContinued(result);
    _turnState = TurnState::Resolved;
    onPostAttack(_currentStep);
    applyDamage(*_currentStep);
    concludeStep(&IHeroAbility::turnContinueCorrectAfterDamage);

    logBattle(*_log, LogTag, "{0}", result);
    if (_currentStep->turnSide() == HeroSide::Player && result != QTEResult::Normal) {
        const bool isFree = _currentStep->ActionType() == SequenceType::FreeAttack;
        countForBattlePass(isFree ? GOBattlePassConstants::free_attack_done : GOBattlePassConstants::qte_done, 1);
    }
    return _currentStep;
}

void BattleGenerator::afterSetTactic() {
    if (_currentAbility) {
        onPreStartAttack(_currentStep);
        actingAbility().correctTurnAfterChangeTactic();
    }
}

void BattleGenerator::turnStart() {
    // Without a hero there is no step to give; the caller's catch logs the error.
    if (_heroesOrder.empty()) {
        throw Error("Next turn hero not found!");
    }
    ++_turnId;
    _currentTurnData = _heroesOrder.front();
    _currentHero = _heroes[_currentTurnData->heroId];
    onHeroesOrderChange();
    logBattle(*_log, LogTag, "Turn {0}: {1} ({2})", _turnId, _currentHero->Side, _currentTurnData->abilityType);
}

void BattleGenerator::concludeStep(Correction afterDamage) {
    if (const std::optional<bool> isWin = isBattleEndAndWinResult()) {
        _battleModel->setIsWin(isWin);
    } else {
        correct(*_currentStep, afterDamage);
    }
    calculateRage(*_currentStep);
    _resultSteps.push_back(_currentStep);
}

// The kinds of turn

Ptr<BattleStep> BattleGenerator::turn() {
    _currentAbility.reset();
    const int heroId = _currentTurnData->heroId;
    const HeroBuffs& buffs = *_currentHero->HeroBuffs;
    const bool isPoisonDue = _currentTurnData->abilityType == AbilityType::Attack && heroId != _prevPoisonedHero &&
                             (buffs.Poisoned() || buffs.PoisonedPassive());
    _prevPoisonedHero = isPoisonDue ? heroId : -1;
    if (isPoisonDue && buffs.Poisoned()) {
        return poisonTurn();
    }
    if (isPoisonDue) {
        // Poison in the air gets a step of its own only when it kills.
        const Ptr<Damage> damage = Damage::plain(kPoison, buffs.PoisonDamage());
        _currentHero->setCurrentHealth(_currentHero->CurrentHealth() - damage->fullDamage());
        logBattle(*_log, LogTag, "Passive poison damage: {0}", damage->fullDamage());
        if (!_currentHero->IsLive()) {
            return poisonTurn();
        }
        onAdditionalDamage(heroId, damage);
    }
    return buffs.Stun() ? stunnedTurn() : generalTurn();
}

Ptr<BattleStep> BattleGenerator::soloStep(SequenceType ofEnemy, SequenceType ofPlayer) const {
    const auto step = make<BattleStep>();
    step->Heroes.push_back(make<BattleStepHero>(_currentTurnData->heroId, HeroRole::Attacker, _currentHero->Side));
    step->setActionType(_currentHero->Side == HeroSide::Enemy ? ofEnemy : ofPlayer);
    return step;
}

Ptr<BattleStep> BattleGenerator::poisonTurn() {
    const HeroBuffs& buffs = *_currentHero->HeroBuffs;
    const Ptr<Damage> damage = Damage::plain(kPoison, buffs.PoisonDamage());
    damage->hero = buffs.Poisoner();
    const Ptr<BattleStep> step = soloStep(SequenceType::Poison, SequenceType::PoisonDefend);
    step->SpecialName = kPoison;
    step->Heroes.front()->Damage = damage;

    for (const Ptr<GOHeroBuff>& buff : buffs.buffs) {
        if (buff->Poisoned) {
            --buff->Rounds;
        }
    }
    correctBy(_currentHero, HeroRole::Attacker, *step, &IHeroAbility::turnCorrectBeforeDamage);
    return step;
}

Ptr<BattleStep> BattleGenerator::stunnedTurn() {
    if (_heroesOrder.hasIndex(1) && _heroesOrder[1]->abilityType == AbilityType::Active) {
        _heroesOrder.removeAt(1);
    }
    for (const Ptr<GOHeroBuff>& buff : _currentHero->HeroBuffs->buffs) {
        if (buff->Stun) {
            buff->IsInfinite = false;
            buff->Rounds = 0;
        }
    }
    return soloStep(SequenceType::Stun, SequenceType::StunDefend);
}

Ptr<BattleStep> BattleGenerator::generalTurn() {
    const HeroTurnMeta& entry = *_currentTurnData;
    _currentAbilityData = entry.ability ? entry.ability : _ai->getHeroAbility(*_currentHero, entry.abilityType);
    _currentAbility = _currentAbilityData ? _abilityFactory->getAbility(_currentAbilityData->AbilityName) : nullptr;
    if (!_currentAbility) {
        // Bad data must not stall the battle: the hero loses its turn, as a stunned one does.
        _log->LogFormat(LogTag, "Hero {0} does't have ability {1}!", _currentHero->HeroName, entry.abilityType);
        return soloStep(SequenceType::Stun, SequenceType::StunDefend);
    }

    const Ptr<BattleStep> step = actingAbility().turn();
    step->PassiveAbility = entry.causePassiveAbility;
    correct(*step, &IHeroAbility::turnCorrectBeforeDamage);
    // `Defend` is exactly an enemy's ordinary attack that was not dodged.
    if (step->ActionType() == SequenceType::Defend) {
        if (const Ptr<BattleStep> fatality = tryFatalityInner(*step)) {
            return fatality;
        }
    }
    return step;
}

Ptr<BattleStep> BattleGenerator::turnContinued(QTEResult result) {
    const Ptr<BattleStep> step = actingAbility().turnContinued(result, true);
    correct(*step, &IHeroAbility::turnContinueCorrectBeforeDamage);
    return step;
}

// One object serves every hero with that ability, and may have served another since the turn began.
IHeroAbility& BattleGenerator::actingAbility() {
    _currentAbility->setUp(_currentHero, _heroes, _currentAbilityData, *_ai, *this);
    return *_currentAbility;
}

// The passive abilities of everybody, the dead included, get their say on a step.
void BattleGenerator::correct(BattleStep& step, Correction correction) {
    for (int id = 0; id < _heroes.count(); ++id) {
        const Ptr<BattleStepHero> entry = step.entryOf(id);
        correctBy(_heroes[id], entry ? entry->Role : HeroRole::Neutral, step, correction);
    }
}

void BattleGenerator::correctBy(const Ptr<GOHero>& hero, HeroRole role, BattleStep& step, Correction correction) {
    for (const Ptr<GOHeroAbility>& record : hero->HeroAbilities) {
        if (record->AbilityType != AbilityType::Passive) {
            continue;
        }
        if (const Ptr<IHeroAbility> ability = _abilityFactory->getAbility(record->AbilityName)) {
            ability->setUp(hero, _heroes, record, *_ai, *this);
            (*ability.*correction)(step, role);
        }
    }
}

// Playing out

bool BattleGenerator::getBattleResult() {
    if (_heroesOrder.empty()) {
        initialSortHeroes();
    }
    for (int steps = 0; !_battleModel->isBattleComplete(); ++steps) {
        if (steps == kMostPlayOutSteps) {
            _log->Log(LogLevels::Warning, LogTag, "The battle does not end, and counts as lost");
            _battleModel->setIsWin(false);
        } else if (_battleModel->isBattleSegmentComplete() && _turnState == TurnState::Closed) {
            startNextWave();
        } else {
            playOutStep();
        }
    }
    return _battleModel->isWin().value();
}

// A skip can come in the middle of a turn, which is then finished rather than taken again.
void BattleGenerator::playOutStep() {
    if (_turnState == TurnState::Closed || _fatalityStep) {
        getNextStep();
    }
    if (_turnState == TurnState::AwaitsResult) {
        getStepResult(_battleModel->getRandomQteResult(true, _attackProbability));
    }
    turnEnd();
}

// As in a shown battle, the specials that the player has paid for carry over.
void BattleGenerator::startNextWave() {
    const List<Ptr<HeroTurnMeta>> specials = _heroesOrder.filter([this](const Ptr<HeroTurnMeta>& turn) {
        const GOHero& hero = *_heroes[turn->heroId];
        return turn->abilityType == AbilityType::Active && hero.Side == HeroSide::Player && hero.IsLive();
    });
    _battleModel->startNextBattleSegment();
    initialSortHeroes();
    for (const Ptr<HeroTurnMeta>& special : specials) {
        activateHeroAbility(special->heroId, HeroSide::Player);
    }
    updateBuffs();
}

} // namespace tw
