// Segments and the turn order.

#include "game/battle/engine/generator/BattleGenerator.h"

#include "game/battle/engine/BattleLog.h"
#include "game/battle/engine/RandomWithChance.h"
#include "game/battle/engine/abilities/HeroAbilityFactory.h"
#include "game/battle/engine/abilities/IHeroAbility.h"
#include "game/battle/engine/generator/BattleGeneratorRage.h"
#include "game/battle/engine/generator/IBattleGeneratorAI.h"
#include "game/battle/engine/model/IBattleModel.h"
#include "game/battle/engine/modifications/EndRules.h"
#include "game/battle/engine/modifications/Modification.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/HeroBuffs.h"
#include "game/data/libraries/ISimpleLibrary.h"

namespace tw {
namespace {

// Buffs count at the moment of the call, so an order sorted earlier does not follow later changes
// of initiative.
float getHeroInitiative(const GOHero& hero) {
    return hero.BaseInitiativeFloat() + static_cast<float>(hero.HeroBuffs->InitiativeMod());
}

} // namespace

BattleGenerator::BattleGenerator(Ptr<ILog> log, Ptr<IBattleGeneratorAI> ai,
                                 Ptr<ISimpleLibrary<ModificationData>> modifications, Ptr<IRandomSeeds> seeds)
    : _log(std::move(log)),
      _ai(std::move(ai)),
      _modificationLibrary(std::move(modifications)),
      _seeds(std::move(seeds)),
      _abilityFactory(make<HeroAbilityFactory>(_log, make<RandomWithChance>(_seeds->nextSeed()))),
      _modification(make<Modification>()) {}

void BattleGenerator::init(const Ptr<IBattleParameters>& battleParams, const Ptr<IBattleModel>& battleModel,
                           const List<Ptr<IBattleEndModification>>& battleEndModifications,
                           const Ptr<RandomWithChance>& rnd, bool isUseRage, bool isUsePassiveAbilities,
                           const std::string& modifier) {
    _battleParams = battleParams;
    _battleModel = battleModel;
    _battleEndModifications = battleEndModifications;
    _rnd = rnd;
    _isUseRage = isUseRage;
    _isUsePassiveAbilities = isUsePassiveAbilities;

    _playerRage = make<BattleGeneratorRage>(battleParams);
    _playerRage->onRageChange += bindWeak(this, &BattleGenerator::playerRageChanged);
    loadModification(modifier);
    _ai->init(make<RandomWithChance>(_seeds->nextSeed()), battleParams, _abilityFactory);
    // The first turn is counted here, because calculateTurnsCount adds one only for the turn that
    // turnEnd finds next.
    _heroesTurnsCount = 1;
    logBattle(*_log, LogTag, "Turns count: {0}", _heroesTurnsCount);
}

// A modification needs both its rule and its numbers; without either the battle is an ordinary one.
void BattleGenerator::loadModification(const std::string& modifier) {
    if (modifier.empty()) {
        return;
    }
    _modificationLibrary->update();
    _modificationData = _modificationLibrary->itemById(modifier);
    // Otherwise the plain Modification from the constructor stays in place, so _modification can
    // be called without a null check.
    if (const Ptr<IModification> rule = ModificationFactory::getModification(modifier); rule && _modificationData) {
        _modification = rule;
    }
}

void BattleGenerator::shutdown() {
    for (const Ptr<BattleGeneratorRage>& meter : {_playerRage, _enemyRage}) {
        // The enemy's meter exists only once a segment has been prepared. Both pointers are
        // cleared below, so a second shutdown does nothing.
        if (meter) {
            meter->onRageChange.removeAll(this);
        }
    }
    _playerRage = nullptr;
    _enemyRage = nullptr;
}

void BattleGenerator::setAttackProbability(float newValue) {
    _attackProbability = newValue;
    _ai->setAttackProbability(newValue);
}

void BattleGenerator::substituteAbility(const std::string& from, const std::string& to) {
    _abilityFactory->addSubstitute(from, to);
}

void BattleGenerator::setNextEnemy(const Ptr<GOHero>& enemy) {
    _ai->setNextEnemy(enemy);
}

int BattleGenerator::getAITactic(int tacticsCount, bool isPlayer) {
    return _ai->getTactic(tacticsCount, isPlayer);
}

bool BattleGenerator::isInteractive() const {
    return !_battleModel->isAutoBattle();
}

// Segments

void BattleGenerator::prepareNewBattleSegment() {
    _turnState = TurnState::Closed;
    _currentHero.reset();
    _currentTurnData.reset();
    _currentAbility.reset();
    _currentStep.reset();
    _fatalityStep.reset();
    _heroesOrder.clear();
    _turnId = 0;
    _prevPoisonedHero = -1;
    // The enemy side starts each segment with a new meter, while the player's meter from init
    // carries its rage over.
    _enemyRage = make<BattleGeneratorRage>(_battleParams);
    _enemyRage->onRageChange += bindWeak(this, &BattleGenerator::enemyRageChanged);

    // This has to precede the beforeBattle calls below, so that heroes who fight on do not bring
    // leftovers of the previous segment into them.
    clearPlayerHeroesPassiveBuffs();
    for (const Ptr<GOHero>& hero : _heroes) {
        if (!hero->IsLive()) {
            continue;
        }
        // With passives switched off, the first segment strips them from both sides and later ones
        // only from enemies. The records are removed from the hero itself, and before
        // activateAbilities would set them up.
        if (!_isUsePassiveAbilities && (_isFirstBattleSegment || hero->Side == HeroSide::Enemy)) {
            hero->HeroAbilities.removeIf(
                [](const auto& record) { return record->AbilityType == AbilityType::Passive; });
        }
        activateAbilities(hero);
    }
    // The data is null when no modifier was loaded. The modification comes after the abilities, so
    // it meets heroes whose own beforeBattle effects are already applied.
    _modification->setUp(_heroes, _modificationData);
    _modification->beforeBattle();
    _isFirstBattleSegment = false;
}

void BattleGenerator::clearPlayerHeroesPassiveBuffs() {
    for (const Ptr<GOHero>& hero : _heroes) {
        if (hero->Side == HeroSide::Enemy) {
            continue;
        }
        hero->HeroBuffs->buffs.removeIf([](const Ptr<GOHeroBuff>& buff) {
            const BuffType type = buff->BuffType;
            return type == BuffType::Passive || type == BuffType::Tactic || type == BuffType::Modifier;
        });
    }
}

void BattleGenerator::activateAbilities(const Ptr<GOHero>& hero) {
    for (const Ptr<GOHeroAbility>& record : hero->HeroAbilities) {
        // A record without an ability object is logged and passed over, and the hero still takes
        // part with the rest of its abilities.
        if (const Ptr<IHeroAbility> ability = _abilityFactory->getAbility(record->AbilityName)) {
            ability->setUp(hero, _heroes, record, *_ai, *this);
            ability->beforeBattle();
        } else {
            _log->LogErrorFormat(LogTag, "Can't find an ability '{0}' for '{1}'", record->AbilityName, hero->HeroName);
        }
    }
}

std::optional<bool> BattleGenerator::isBattleEndAndWinResult() const {
    // The first rule with an answer decides, so the order of the list given to init matters when
    // two rules disagree. An empty result means that the battle goes on.
    for (const Ptr<IBattleEndModification>& rule : _battleEndModifications) {
        if (const std::optional<bool> isWin = rule->isBattleEndAndWinResult(*_battleModel)) {
            return isWin;
        }
    }
    return {};
}

bool BattleGenerator::isBattleWillEnd(const List<Ptr<BattleStepHero>>& heroes) const {
    return _battleEndModifications.any([&](const auto& rule) { return rule->isBattleWillEnd(_heroes, heroes); });
}

// The turn order

void BattleGenerator::initialSortHeroes() {
    _heroesOrder.clear();
    // The id is the hero's index in _heroes, and the turn order stores nothing else to find the
    // hero by. Reordering _heroes while turns are queued would hand them to other heroes.
    for (int id = 0; id < _heroes.count(); ++id) {
        if (_heroes[id]->IsLive()) {
            _heroesOrder.push_back(make<HeroTurnMeta>(id, AbilityType::Attack));
        }
    }
    // A comparison that answers at random for equals is no strict weak order, which a sort needs; so a shuffle comes
    // first, and the stable sort keeps its order between equals.
    _rnd->shuffle(_heroesOrder);
    // The key is negated to put the quickest first: initiatives 12 and 9 become -12 and -9.
    _heroesOrder.sortBy([this](const auto& turn) { return -getHeroInitiative(*_heroes[turn->heroId]); });
}

void BattleGenerator::insertHeroTurn(int position, const Ptr<HeroTurnMeta>& turnMeta) {
    int index = std::min(position, _heroesOrder.count());
    // A turn that is not fixed steps past the unbroken run of fixed ones at its position. With two
    // fixed turns at the head and position 0 it lands at index 2. A fixed turn goes in exactly
    // where asked, and a position past the end means the end.
    while (!turnMeta->cannotBeInterapt && index < _heroesOrder.count() && _heroesOrder[index]->cannotBeInterapt) {
        ++index;
    }
    _heroesOrder.insertAt(index, turnMeta);
    if (turnMeta->abilityType == AbilityType::Passive) {
        onCreateSpecialTurn(turnMeta->heroId, false);
    }
}

void BattleGenerator::activateHeroAbility(int heroId, HeroSide) {
    const int regularTurn = _heroesOrder.findIndex(
        [heroId](const auto& turn) { return turn->heroId == heroId && turn->abilityType == AbilityType::Attack; });
    // The special comes right after the hero's regular turn: found at index 3, it goes in at 4.
    // While a free attack is pending the hero has no regular turn queued; the search then gives
    // -1, the position is 0, and insertHeroTurn steps past the fixed free attack.
    insertHeroTurn(regularTurn + 1, make<HeroTurnMeta>(heroId, AbilityType::Active));
    onCreateSpecialTurn(heroId, true);
}

bool BattleGenerator::hasQueuedSpecial(int heroId) const {
    return _heroesOrder.any(
        [heroId](const auto& turn) { return turn->heroId == heroId && turn->abilityType == AbilityType::Active; });
}

void BattleGenerator::turnEnd() {
    _turnState = TurnState::Closed;
    // After its poison the hero stays at the head, to take its real turn.
    if (checkNonPoisonStep() && !_heroesOrder.empty()) {
        requeue(*_heroesOrder.takeFirst());
    }
    rotateDeadHeads();
    // A stunned hero loses its queued special but keeps its other turns. This runs before
    // updateBuffs, so the stun is judged by the buffs as the finished turn left them.
    _heroesOrder.removeIf([this](const Ptr<HeroTurnMeta>& turn) {
        return turn->abilityType == AbilityType::Active && _heroes[turn->heroId]->HeroBuffs->Stun();
    });
    updateBuffs();
    // A forced target that went unused must not reach into the next turn.
    setNextEnemy(nullptr);
    onHeroesOrderChange();
    // The count comes last, since it looks at the head of the finished order.
    calculateTurnsCount();
}

bool BattleGenerator::checkNonPoisonStep() const {
    return _resultSteps.empty() || !SequenceTypeExtention::isPoison(_resultSteps.back()->ActionType());
}

// A hero who earns a free attack goes to the back of the order only after it.
void BattleGenerator::requeue(const HeroTurnMeta& finishedTurn) {
    const AbilityType type = finishedTurn.abilityType;
    // These are extra turns, inserted beside the hero's regular one. Putting the hero at the back
    // for them as well would give it two regular turns in a round.
    if (type == AbilityType::Active || type == AbilityType::Passive) {
        return;
    }
    if (type == AbilityType::Attack) {
        // Only a regular attack gets here, so a kill made by a free attack earns no further one
        // and the hero simply goes to the back.
        if (_currentStep && _currentStep->isDeathType()) {
            queueFreeAttack(finishedTurn.heroId, nullptr);
            _log->Log(LogTag, "<b>Next turn is free attack (death)</b>");
            return;
        }
        const GOHero& hero = *_heroes[finishedTurn.heroId];
        // The first ability with a positive chance is the one that counts; the chances of several
        // do not add up.
        const Ptr<GOHeroAbility> cause =
            hero.HeroAbilities.find([](const auto& record) { return record->additional_freeattack_chance > 0; });
        // The roll stands last in the condition, so no random number is spent when there is no
        // such ability or the hero is stunned.
        if (cause && !hero.HeroBuffs->Stun() && _rnd->isChanceSuccess(cause->additional_freeattack_chance)) {
            queueFreeAttack(finishedTurn.heroId, cause);
            _log->Log(LogTag, "<b>Next turn is additional free attack (ability)</b>");
            return;
        }
    }
    _heroesOrder.push_back(make<HeroTurnMeta>(finishedTurn.heroId, AbilityType::Attack));
}

// It yields to the fixed turns at the head, and is fixed itself from then on.
void BattleGenerator::queueFreeAttack(int heroId, const Ptr<GOHeroAbility>& cause) {
    const auto turn = make<HeroTurnMeta>(heroId, AbilityType::FreeAttack);
    turn->causePassiveAbility = cause;
    insertHeroTurn(0, turn);
    // The mark is set after the insertion. Set before it, the turn would go in at index 0, ahead
    // of free attacks that are already waiting.
    turn->cannotBeInterapt = true;
}

void BattleGenerator::rotateDeadHeads() {
    // Dead heroes stay in the order and are moved behind the others: dead, dead, living becomes
    // living, dead, dead. The counter stops the loop after one full pass, as it would not end if
    // all were dead.
    for (int left = _heroesOrder.count(); left > 0 && !_heroes[_heroesOrder.front()->heroId]->IsLive(); --left) {
        _heroesOrder.push_back(_heroesOrder.takeFirst());
    }
}

void BattleGenerator::calculateTurnsCount() {
    // Free attacks, specials and passive turns do not count as new turns, nor does the real turn
    // of a hero who has just suffered its poison, nor anything once the battle is decided.
    if (_heroesOrder.empty() || _heroesOrder.front()->abilityType != AbilityType::Attack || !checkNonPoisonStep() ||
        _battleModel->isBattleComplete() || isBattleEndAndWinResult().has_value()) {
        return;
    }
    ++_heroesTurnsCount;
    onHeroesTurnsCountChanged();
    logBattle(*_log, LogTag, "Turns count: {0}", _heroesTurnsCount);
}

void BattleGenerator::updateBuffs() {
    for (const Ptr<GOHero>& hero : _heroes) {
        hero->HeroBuffs->removeTacticBuff();
    }
    // There is no step yet when the buffs are updated right after a segment was prepared. Entry
    // ids index _heroes, just as those of the turn order do.
    if (_currentStep) {
        const bool withDamage = _currentStep->isStepWithDamage();
        const bool isSpecial = _currentStep->isSpecial();
        for (const Ptr<BattleStepHero>& entry : _currentStep->Heroes) {
            _heroes[entry->Id]->HeroBuffs->checkBuffs(entry->Role, withDamage, isSpecial);
        }
    }
    // This runs for the whole field, not just for those in the step. Expired buffs go before the
    // waiting ones are activated.
    for (const Ptr<GOHero>& hero : _heroes) {
        hero->HeroBuffs->removeInvalidBuffs();
        hero->HeroBuffs->activateNewBuffs();
    }
}

} // namespace tw
