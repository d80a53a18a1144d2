/*
 * Plays one battle as a run of waves: the model holds the heroes and the decision, while a
 * generator computes the turns and calls back through events. `init` wires the two together,
 * `initBattle` gathers the player's tactics, and `startNextBattleSegment` moves one wave at a time
 * from `_enemyPacks` into the fight. `generateNextBattleStep` resolves an enemy's attack at once
 * with a rolled result, but leaves the player's for `generateNextBattleStepWithQTE`. After a step
 * is made `_isWin` is looked at, and once it settles the whole battle, `battleFinish` fills the
 * result record given to `init`.
 */
#include "game/battle/engine/model/BattleModel.h"

#include "game/battle/engine/BattleLog.h"
#include "game/battle/engine/RandomWithChance.h"
#include "game/battle/engine/generator/IBattleGenerator.h"
#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/battle/engine/model/IBattleParameters.h"
#include "game/battle/engine/modifications/EndRules.h"
#include "game/battle/engine/result/BattleResult.h"
#include "game/battle/engine/tactics/Tactic.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/StringBuilderMuted.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/HeroBuffs.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/random/IPseudorandomTable.h"
#include "game/data/store/BattlePass.h"

namespace tw {
namespace {

constexpr float kStaminaPerBattle = 25;
constexpr int kDodgeSeeds = 100;

void setBuff(GOHero& hero, const std::string& name, float value) {
    const auto buff = make<GOHeroBuff>();
    buff->BuffName = format("{0}_tt_buff", name);
    buff->IsInfinite = true;
    buff->IsActive = true;
    buff->BuffAbilityType = AbilityType::Passive;
    buff->BuffType = BuffType::Buff;
    if (name == "hero_crit") {
        buff->CritChanceMod = value;
    } else if (name == "hero_dmg") {
        buff->DamageCoef = value;
    } else if (name == "hero_hp") {
        // Computed before the base is raised, as the next line changes what `BaseMaxHealthFloat`
        // is based on.
        buff->AdditionalHealth = hero.BaseMaxHealthFloat() * value;
        hero.BaseMaxHealth += buff->AdditionalHealth;
        hero.setCurrentHealth(hero.BaseMaxHealthFloat());
    }
    hero.HeroBuffs->addBuff(buff);
}

// Serves heroes of both sides, as long as their faction's text equals the one in the settings.
// Keys outside the table and values of zero or less are passed over.
void updateFactionBuffs(const BuffSettings& settings, GOHero& hero) {
    static const StringMap<std::string> kBuffNames = {
        {"faction_hero_hp", "hero_hp"}, {"faction_hero_dmg", "hero_dmg"}, {"faction_hero_crit", "hero_crit"}};
    if (settings.faction != toString(hero.Faction)) {
        return;
    }
    for (const auto& [key, value] : settings.factionBuffs) {
        if (const std::string* name = kBuffNames.find(key); name && value > 0) {
            setBuff(hero, *name, value);
        }
    }
}

// The side's bonuses come first and the faction's build on them: 0.1 from each turns a base health
// of 1000 into 1100 and then 1210, not 1200.
void setBuffs(GOHero& hero, const StringMap<float>& sideBuffs, const BuffSettings& settings) {
    for (const auto& [name, value] : sideBuffs) {
        setBuff(hero, name, value);
    }
    updateFactionBuffs(settings, hero);
}

// The order decides a tie: both sides falling is a loss, but the last enemy's fall outweighs hard mode.
List<Ptr<IBattleEndModification>> makeEndRules(bool isHardMode) {
    List<Ptr<IBattleEndModification>> rules{make<NoLiveEnd>(HeroSide::Player, false),
                                            make<NoLiveEnd>(HeroSide::Enemy, true)};
    if (isHardMode) {
        rules.push_back(make<OneDeadEnd>(HeroSide::Player, false));
    }
    return rules;
}

} // namespace

// `seeds` is needed only here. Two separate streams keep the draws of `rollWithGreat` from
// shifting the sequence of `_rnd`, which the generator and the dodge tables share.
BattleModel::BattleModel(Ptr<ILog> log, Ptr<IBattleParameters> parameters, Ptr<ITutorialProgress> tutorial,
                         Ptr<IEventDispatcher> bus, Ptr<IPseudorandomTable> randomTable,
                         Ptr<ISimpleLibrary<BattleTactic>> tacticLibrary, Ptr<IRandomSeeds> seeds)
    : _log(std::move(log)),
      _parameters(std::move(parameters)),
      _tutorial(std::move(tutorial)),
      _bus(std::move(bus)),
      _randomTable(std::move(randomTable)),
      _tacticLibrary(std::move(tacticLibrary)),
      _rnd(make<RandomWithChance>(seeds->nextSeed())),
      _qteRandom(make<RandomWithChance>(seeds->nextSeed())) {}

void BattleModel::init(const Ptr<BattleFlowParameters>& flowParameters, const Ptr<BattleSettings>& settings,
                       const Ptr<IBattleGenerator>& generator, const Ptr<BattleResult>& result, bool isAutoBattle,
                       bool isPauseAutoBattleButtonAvailable, const std::string& modifier, int heroTurnsLimit,
                       const BuffSettings& buffSettings, const List<Ptr<GOHero>>& playerHeroes,
                       const List<HeroesPack>& enemyPacks) {
    // Has to be set before the generator is initialised below, because `isHardMode()` reads it to
    // pick the end rules.
    _settings = settings;
    _generator = generator;
    _result = result;
    _isAutoBattle = isAutoBattle;
    _isPauseAutoBattleButtonAvailable = isPauseAutoBattleButtonAvailable;
    _modifier = modifier;
    _heroTurnsLimit = heroTurnsLimit;
    _buffSettings = buffSettings;

    _generator->init(_parameters, this, makeEndRules(isHardMode()), _rnd, flowParameters->isRageEnabled,
                     flowParameters->isPassiveAbilitiesAvailable, modifier);
    // A tactic lives for one attack. The generator's own play-out of a skipped battle takes steps too, and a tactic
    // left standing there would work on the other side's next attack.
    _generator->onBeforeStep += bindWeak(this, &BattleModel::clearTactic);
    _generator->onPreStartAttack += bindWeak(this, &BattleModel::preStartAttack);
    _generator->onPreAttack += bindWeak(this, &BattleModel::preAttackTactic);
    _generator->onPostAttack += bindWeak(this, &BattleModel::postAttackTactic);

    _heroes = playerHeroes;
    // The player's heroes are made ready once for the whole battle. Enemies get their buffs here
    // too, for all waves, but their dodge tables only when their wave starts.
    for (const Ptr<GOHero>& hero : playerHeroes) {
        giveDodgeRandom(*hero);
        setBuffs(*hero, buffSettings.playerBuffs, buffSettings);
    }
    _enemyPacks = enemyPacks;
    // `_enemyPacks` shrinks as waves start, so the full number is kept for `getCurrentSet`.
    _primaryPackCount = enemyPacks.count();
    for (const HeroesPack& pack : enemyPacks) {
        for (const Ptr<GOHero>& hero : pack.heroes) {
            setBuffs(*hero, buffSettings.enemiesBuffs, buffSettings);
        }
    }
    // Subscribed last, when `_generator` is already set, since the handler uses it without a
    // check. `shutdown` takes the subscription back.
    _bus->addEventListener(GlobalEventsName::SubstituteAbility, bindWeak(this, &BattleModel::substituteAbility));
}

// The player's tactics are gathered once, so a hero that falls later doesn't lower a tactic's
// level. The enemy's are gathered anew for each wave.
void BattleModel::initBattle() {
    if (_settings->isUseTactics) {
        _playerTactics = getTactics(_heroes, HeroSide::Player);
    }
}

void BattleModel::shutdown() {
    _bus->removeEventListener(GlobalEventsName::SubstituteAbility, bindWeak(this, &BattleModel::substituteAbility));
    // There is no generator yet if the model is shut down before `init`.
    if (_generator) {
        _generator->shutdown();
    }
}

void BattleModel::substituteAbility(const Payload& parameter) {
    // A payload of another type is ignored.
    if (const auto* names = parameter.find<AbilitySubstitution>()) {
        logBattle(*_log, LogTag, "Heroes ability {0} is substituted for {1}", names->first, names->second);
        _generator->substituteAbility(names->first, names->second);
    }
}

// Segments

void BattleModel::startNextBattleSegment() {
    // Taken before anything else changes, so that a call with no wave left throws with the
    // decision and the hero lists still intact.
    const HeroesPack pack = _enemyPacks.takeFirst();
    _isWin.reset();
    _lastEnemiesSet.clear();
    for (const Ptr<GOHero>& hero : pack.heroes) {
        // The count before the hero is added is its id. With three player heroes, a first wave of
        // three gets 3, 4 and 5, and a second wave of three gets 6, 7 and 8.
        _lastEnemiesSet.push_back(_heroes.count());
        _heroes.push_back(hero);
        giveDodgeRandom(*hero);
    }
    if (_settings->isUseTactics) {
        _aiTactics = getTactics(_heroes, HeroSide::Enemy);
    }

    // The generator is filled again from the whole list, the fallen included, in the order of the
    // ids.
    _generator->removeAllHeroes();
    for (const Ptr<GOHero>& hero : _heroes) {
        _generator->addHero(hero);
    }
    logHeroes();
    _generator->prepareNewBattleSegment();
}

void BattleModel::giveDodgeRandom(GOHero& hero) {
    // Draws from the stream that the generator also uses, so the number and order of these calls
    // shift the rolls that follow.
    hero.dodgeRandom = _randomTable->getRandomizer(_rnd->next(kDodgeSeeds));
}

void BattleModel::logHeroes() const {
    StringBuilderMuted text(*_log);
    for (int id = 0; id < _heroes.count(); ++id) {
        const HeroBuffs& buffs = *_heroes[id]->HeroBuffs;
        text.AppendFormat("{0} - {1} (HP:{2}, Crit Buff:{3}, Damage Buff:{4})", id, _heroes[id]->HeroName,
                          buffs.AdditionalHealth(), buffs.CritChanceMod(), buffs.DamageCoef());
    }
    logBattle(*_log, LogTag, "Heroes in battle: {0}", text.ToString());
}

bool BattleModel::isBattleComplete() const {
    // The first test asks whether there is a decision at all, the last one what it is. A win with
    // waves left ends only the segment; a loss ends the battle however many waves are left.
    return _isWin && (_enemyPacks.empty() || !*_isWin);
}

int BattleModel::getKilledSet() const {
    // An undecided segment compares unequal to true and so counts as not beaten. While the second
    // wave runs this gives 1, and once it is won, 2.
    return getCurrentSet() - (_isWin == true ? 0 : 1);
}

int BattleModel::getCurrentSet() const {
    // Of three waves with one still waiting, two have been started, so this gives 2.
    return _primaryPackCount - _enemyPacks.count();
}

void BattleModel::generateBattle() {
    // The test on the left comes first so that the generator isn't asked for a result when there
    // are no enemies to fight.
    battleFinish(_lastEnemiesSet.empty() || _generator->getBattleResult(), BattleReason::Finish);
}

void BattleModel::finishIfComplete() {
    if (isBattleComplete()) {
        battleFinish(_isWin, BattleReason::Finish);
    }
}

// Can run more than once for a battle, as `finishIfComplete` is called after planning a step and
// again after resolving it. Each run rewrites the result from the heroes' present state, which is
// why both collections are cleared first.
void BattleModel::battleFinish(std::optional<bool> win, BattleReason reason) {
    _isWin = win.value_or(false);
    _result->isWin = *_isWin;
    _result->reason = reason;

    const bool costsStamina = _tutorial->isTutorialFinished();
    _result->heroesStamina.clear();
    for (const Ptr<GOHero>& hero : getHeroes(HeroSide::Player)) {
        const float stamina = kStaminaPerBattle * hero->HeroBuffs->StaminaReductionCoef();
        // During the tutorial the heroes are still entered, at a cost of 0. Afterwards a
        // coefficient of 0.8 makes the cost 25 * 0.8 = 20, whether the battle is won or lost.
        _result->heroesStamina.tryAdd(hero->HeroName, costsStamina ? stamina : 0);
    }

    const List<Ptr<GOHero>> enemies = getHeroes(HeroSide::Enemy);
    _result->killedEnemies.clear();
    // Positions count the enemies of the started waves only and are not ids: with three player
    // heroes, the enemy with id 4 has position 1.
    for (int position = 0; position < enemies.count(); ++position) {
        if (!enemies[position]->IsLive()) {
            _result->killedEnemies.push_back(position);
        }
    }
}

// Steps

Ptr<BattleStep> BattleModel::generateNextBattleStep() {
    // Step types other than the two below are returned as planned. The player's `Hit` is one of
    // them and waits for its quick-time result.
    _currentStep = _generator->getNextStep();
    finishIfComplete();
    if (_currentStep->ActionType() == SequenceType::Defend) {
        generateNextBattleStepWithQTE(
            getRandomQteResult(_currentStep->IsPossibleCrit, _generator->attackProbability()));
        // Resolving a `Defend` never yields a `FreeDefend`: a free attack is only planned when its turn is made, so
        // the resolved step need not be tested again.
    } else if (_currentStep->ActionType() == SequenceType::FreeDefend) {
        resolveEnemyFreeAttack();
    }
    return _currentStep;
}

// Rolled without the chance of a great result, so only `Good` and `Normal` can come out here.
void BattleModel::resolveEnemyFreeAttack() {
    // Kept aside because resolving replaces `_currentStep`. A successful attack gets the planned
    // step's ability back; after `Normal` the resolved step keeps its own.
    const Ptr<GOHeroAbility> cause = _currentStep->PassiveAbility;
    const QTEResult result = getRandomQteResult(false, _generator->attackProbability());
    generateNextBattleStepWithQTE(result);
    _currentStep->isQTEWin = result != QTEResult::Normal;
    if (result != QTEResult::Normal) {
        _currentStep->PassiveAbility = cause;
    }
}

// Puts the resolved step in the place of the planned one, so a caller that still needs something
// from the plan must take it beforehand.
Ptr<BattleStep> BattleModel::generateNextBattleStepWithQTE(QTEResult result) {
    _currentStep = _generator->getStepResult(result);
    finishIfComplete();
    return _currentStep;
}

QTEResult BattleModel::getRandomQteResult(bool isGreatPossible, float attackProbability) {
    if (isGreatPossible) {
        return rollWithGreat(attackProbability);
    }
    const BattleParametersData& tuning = *_parameters->parameters();
    const float span = tuning.QTEmaxChanceFreeAttack - tuning.QTEminChanceFreeAttack;
    // A straight line from the lowest chance to the highest: with limits of 20 and 60, a
    // probability of 50 gives 0.5 * 40 + 20 = 40.
    const float chance = attackProbability / 100 * span + tuning.QTEminChanceFreeAttack;
    return _rnd->isChanceSuccess(chance) ? QTEResult::Good : QTEResult::Normal;
}

// The mean of a wide and a narrow draw, each centred on the expected value as far as 0 to 1 allows.
QTEResult BattleModel::rollWithGreat(float attackProbability) {
    const BattleParametersData& tuning = *_parameters->parameters();
    // `SuccessEVCoef2` is a divisor and must not be zero. The tuning also has to keep `expected`
    // between 0 and 1, or the upper end of the wide range falls below its lower end.
    const float expected = tuning.SuccessEVCoef1 * attackProbability / tuning.SuccessEVCoef2 + tuning.SuccessEVCoef3;
    // An expected value of 0.8 gives a wide range from 0.6 to 1, and a narrow one from 0.5 to 1,
    // as its start is capped at 0.5. For 0.5 the ranges are 0 to 1 and 0.25 to 0.75.
    const float wideFrom = std::max(2 * expected - 1, 0.0f);
    const float wide = _qteRandom->range(wideFrom, 2 * std::min(1 - expected, expected) + wideFrom);
    const float narrowFrom = std::max(std::min(expected - 0.25f, 0.5f), 0.0f);
    const float narrow = _qteRandom->range(narrowFrom, narrowFrom + 0.5f);

    const float roll = (wide + narrow) * 0.5f;
    // A roll that equals a threshold already earns the better result. `Good` needs the great
    // threshold to lie above the good one.
    if (roll < tuning.QTEGoodThreshold) {
        return QTEResult::Normal;
    }
    return roll < tuning.QTEGreatThreshold ? QTEResult::Good : QTEResult::Great;
}

bool BattleModel::isFatality() {
    return static_cast<bool>(_generator->tryFatality());
}

void BattleModel::useAbility(int heroId) {
    _generator->useRage(heroId);
}

int BattleModel::prevPoisonedHeroId() const {
    return _generator->prevPoisonedHeroId();
}

// Tactics

List<Ptr<BattleTacticExtension>> BattleModel::getTactics(const List<Ptr<GOHero>>& heroes, HeroSide side) const {
    List<Ptr<BattleTacticExtension>> tactics;
    for (const Ptr<GOHero>& hero : heroes) {
        if (hero->Side != side || !hero->IsLive()) {
            continue;
        }
        // Heroes with the same tactic share one entry whose level is their number: two with one
        // tactic and one with another give levels 2 and 1. The count is kept in the record made
        // here, not in the catalogue's entry.
        if (const auto known = tactics.find([&](const auto& other) { return other->TacticName == hero->TacticName; })) {
            ++known->Level;
        } else if (const Ptr<BattleTactic> table = _tacticLibrary->itemById(hero->TacticName)) {
            // A hero without a tactic of the catalogue carries none: it would be offered as a nameless choice.
            tactics.push_back(make<BattleTacticExtension>(hero->TacticName, table, 1));
        }
    }
    // The order by name is what the indexes of `setTactic` and `chooseTactic` refer to.
    tactics.sortBy([](const auto& tactic) { return tactic->TacticName; });
    return tactics;
}

Ptr<BattleTacticExtension> BattleModel::getCurrentTactic() const {
    return _currentTactic ? _currentTactic->getTacticData() : nullptr;
}

// The index must lie within `getTactics()`. A negative one just withdraws the present tactic. The
// battle pass counts only tactics chosen here, not those from `chooseTactic`.
void BattleModel::setTactic(int index) {
    clearTactic();
    if (index >= 0) {
        const Ptr<BattleTacticExtension> tactic = _playerTactics[index];
        applyTactic(tactic);
        _generator->fireOnBattlePassExtraCounter(GOBattlePassConstants::tactics_activate + tactic->TacticName, 1);
    }
}

void BattleModel::clearTactic() {
    _currentTactic.reset();
}

void BattleModel::applyTactic(const Ptr<BattleTacticExtension>& tactic) {
    // Set before the generator is told, so that `getCurrentTactic()` already answers with the new
    // tactic.
    _currentTactic = make<Tactic>(this, tactic);
    _generator->afterSetTactic();
}

void BattleModel::chooseTactic(const BattleStep& step, const List<Ptr<BattleTacticExtension>>& tactics) {
    // With nothing to choose from, the present tactic is left as it is.
    if (tactics.empty()) {
        return;
    }
    clearTactic();
    const int index = _generator->getAITactic(tactics.count(), step.turnSide() == HeroSide::Player);
    if (index < 0) {
        return;
    }
    const Ptr<GOHero> attacker = step.Heroes.empty() ? nullptr : getHero(step.Heroes[0]->Id);
    if (!attacker) {
        // A tactic works on its attacker, so without one there is nothing to apply it to.
        _log->Log(LogLevels::Warning, LogTag, "The attacker of the step is not in the battle; no tactic is chosen");
        return;
    }
    // A healing tactic would be wasted on an attacker at full health. It is then dropped without a
    // second choice, and the attack goes on with no tactic.
    const bool isUnhurt = attacker->CurrentHealth() == attacker->BaseMaxHealthFloat();
    const bool heals = !tactics[index]->Tactic->VampireCoef.empty();
    if (!(heals && isUnhurt)) {
        applyTactic(tactics[index]);
    }
}

void BattleModel::preStartAttack(const Ptr<BattleStep>& step) {
    // This event may come without a step; the two handlers below rely on having one.
    if (step && _currentTactic) {
        _currentTactic->preStartAction(*step);
    }
}

// Only an ordinary attack gets those types: `Defend` is the enemy's, `Hit` the player's.
void BattleModel::preAttackTactic(const Ptr<BattleStep>& step) {
    if (step->ActionType() == SequenceType::Defend) {
        chooseTactic(*step, _aiTactics);
    } else if (step->ActionType() == SequenceType::Hit && _isAutoBattle) {
        chooseTactic(*step, _playerTactics);
    }
    // Comes after the choice, so a tactic picked just now already works on this attack. A `Hit`
    // played by hand uses the one from `setTactic`.
    if (_currentTactic) {
        _currentTactic->preAction(*step);
    }
    logBattle(*_log, LogTag, "Selected tactic: {0}", _currentTactic ? getCurrentTactic()->TacticName : "None");
}

void BattleModel::postAttackTactic(const Ptr<BattleStep>& step) {
    if (_currentTactic) {
        _currentTactic->postAction(*step);
    }
}

// Heroes

Ptr<GOHero> BattleModel::getHero(int heroId) const {
    return _heroes.hasIndex(heroId) ? _heroes[heroId] : nullptr;
}

int BattleModel::getHeroIndex(const Ptr<GOHero>& hero) const {
    // Searching from the end leaves -1 by itself when nothing matches. Heroes are compared by
    // identity, not by name.
    int index = _heroes.count() - 1;
    while (index >= 0 && _heroes[index] != hero) {
        --index;
    }
    return index;
}

bool BattleModel::isPlayerHero(int heroId) const {
    return _heroes.hasIndex(heroId) && _heroes[heroId]->Side == HeroSide::Player;
}

List<Ptr<GOHero>> BattleModel::getHeroes(HeroSide side) const {
    return _heroes.filter([side](const auto& hero) { return hero->Side == side; });
}

List<Ptr<GOHero>> BattleModel::getHeroesForWeight() const {
    List<Ptr<GOHero>> heroes = _heroes;
    if (!_enemyPacks.empty()) {
        // The next wave stands exactly where `startNextBattleSegment` will append it, so the
        // indexes here are the ids its heroes will get. Their buffs have been in place since
        // `init`.
        heroes.append(_enemyPacks.front().heroes);
    }
    return heroes;
}

} // namespace tw
