/*
 * Runs a battle as a row of segments, each played from one queue of turns. init comes first,
 * because it sets the model, the parameters and the player's rage meter that the rest relies on.
 * Heroes are then added, prepareNewBattleSegment resets the segment and sets up their abilities,
 * and initialSortHeroes fills the queue. The head of the queue is the turn in play until turnEnd
 * takes it off, requeues the hero, updates the buffs and counts the next turn. The fields are
 * grouped by lifetime: battle, segment or turn.
 */
#pragma once

#include "game/battle/engine/generator/IBattleGenerator.h"

namespace tw {

class BattleGeneratorRage;
class HeroAbilityFactory;
class IBattleGeneratorAI;
class IHeroAbility;
class IRandomSeeds;
struct ModificationData;
template <class T>
class ISimpleLibrary;

/// One for each battle: `IoCHelper::instantiate<BattleGenerator>()`. Its model owns it.
class BattleGenerator final : public IBattleGenerator {
public:
    static constexpr char LogTag[] = "BattleGenerator";

    BattleGenerator(Ptr<ILog> log, Ptr<IBattleGeneratorAI> ai, Ptr<ISimpleLibrary<ModificationData>> modifications,
                    Ptr<IRandomSeeds> seeds);

    void init(const Ptr<IBattleParameters>& battleParams, const Ptr<IBattleModel>& battleModel,
              const List<Ptr<IBattleEndModification>>& battleEndModifications, const Ptr<RandomWithChance>& rnd,
              bool isUseRage, bool isUsePassiveAbilities, const std::string& modifier) override;
    void shutdown() override;

    float attackProbability() const override { return _attackProbability; }
    // The value is in percent, since the AI divides it by 100: 70 becomes a chance of 0.7.
    void setAttackProbability(float newValue) override;
    void setFatality(bool fatality) override { _isUseFatality = fatality; }
    Ptr<IModification> modification() const override { return _modification; }
    void substituteAbility(const std::string& from, const std::string& to) override;

    // The place in the list becomes the hero's id in turns and step entries. Appending leaves the
    // ids given out before as they were.
    void addHero(const Ptr<GOHero>& hero) override { _heroes.push_back(hero); }
    // Queued turns still hold ids into the emptied list, so prepareNewBattleSegment has to clear
    // them before the order is used again.
    void removeAllHeroes() override { _heroes.clear(); }
    void prepareNewBattleSegment() override;
    void initialSortHeroes() override;

    // The list is a copy but its entries are shared: reordering the result leaves the queue alone,
    // while changing a turn's fields changes the queued turn.
    List<Ptr<HeroTurnMeta>> getTurnOrder() const override { return _heroesOrder; }
    void insertHeroTurn(int position, const Ptr<HeroTurnMeta>& turnMeta) override;
    void activateHeroAbility(int heroId, HeroSide side) override;

    Ptr<BattleStep> getNextStep() override;
    Ptr<BattleStep> getStepResult(QTEResult result) override;
    Ptr<BattleStep> tryFatality() override;
    void turnEnd() override;
    void updateBuffs() override;
    bool getBattleResult() override;
    bool isBattleWillEnd(const List<Ptr<BattleStepHero>>& heroes) const override;

    void setNextEnemy(const Ptr<GOHero>& enemy) override;
    int getAITactic(int tacticsCount, bool isPlayer) override;
    void afterSetTactic() override;

    // The call of the interface spends the player's rage; a side can be named only through the
    // private overload.
    void useRage(int heroId) override { useRage(heroId, HeroSide::Player); }
    void addRageToSide(HeroSide side, float rageValue) override;
    float getPlayerRage() const override;
    std::string getPlayerRageDescription() const override;

    float dmg() const override { return _dmg; }
    float dmg_taken() const override { return _dmgTaken; }
    float heal() const override { return _heal; }
    int getTurnId() const override { return _turnId; }
    int heroesTurnsCount() const override { return _heroesTurnsCount; }
    // It is -1 when there is none, as at the start of a segment.
    int prevPoisonedHeroId() const override { return _prevPoisonedHero; }

    /// Every step of the battle so far, both halves of the attacks included.
    const List<Ptr<BattleStep>>& resultSteps() const { return _resultSteps; }

private:
    // Closed holds before the first turn of a segment and again once turnEnd has run.
    enum class TurnState { Closed, AwaitsResult, Resolved };
    using Correction = void (IHeroAbility::*)(BattleStep&, HeroRole);

    // Segments and the turn order: BattleGenerator.cpp
    void loadModification(const std::string& modifier);
    void clearPlayerHeroesPassiveBuffs();
    void activateAbilities(const Ptr<GOHero>& hero);
    void requeue(const HeroTurnMeta& finishedTurn);
    void queueFreeAttack(int heroId, const Ptr<GOHeroAbility>& cause);
    void rotateDeadHeads();
    void calculateTurnsCount();
    bool hasQueuedSpecial(int heroId) const;
    bool checkNonPoisonStep() const;
    std::optional<bool> isBattleEndAndWinResult() const;
    bool isInteractive() const;

    // The steps of a turn: BattleGeneratorTurns.cpp
    void turnStart();
    Ptr<BattleStep> turn();
    Ptr<BattleStep> poisonTurn();
    Ptr<BattleStep> stunnedTurn();
    Ptr<BattleStep> generalTurn();
    Ptr<BattleStep> soloStep(SequenceType ofEnemy, SequenceType ofPlayer) const;
    Ptr<BattleStep> turnContinued(QTEResult result);
    IHeroAbility& actingAbility();
    // The hook is passed as a pointer to a member of IHeroAbility, so one routine can serve any
    // hook that takes a step and a role.
    void correct(BattleStep& step, Correction correction);
    void correctBy(const Ptr<GOHero>& hero, HeroRole role, BattleStep& step, Correction correction);
    void concludeStep(Correction afterDamage);
    void playOutStep();
    void startNextWave();

    // Damage and counters: BattleGeneratorDamage.cpp
    void applyDamage(const BattleStep& step);
    void addToTotals(const GOHero& hero, const BattleStepHero& entry);
    void countHit(const GOHero& enemy, const BattleStepHero& entry, bool wasUnhurt);
    void countStep(const BattleStep& step);
    void countForBattlePass(const std::string& type, int count);
    void logDamage(const BattleStep& step) const;

    // Rage and fatality: BattleGeneratorSpecials.cpp
    BattleGeneratorRage& rageOf(HeroSide side) const;
    void calculateRage(const BattleStep& step);
    void useRage(int heroId, HeroSide side);
    void autoUseRage(HeroSide attackerSide, HeroSide defenderSide);
    void playerRageChanged(float newValue, float change, const std::string& description, bool showImmediately);
    void enemyRageChanged(float newValue, float change, const std::string& description, bool showImmediately);
    Ptr<BattleStep> tryFatalityInner(const BattleStep& attack);
    void checkAttackPreview(const BattleStep& step) const;

    Ptr<ILog> _log;
    Ptr<IBattleGeneratorAI> _ai;
    Ptr<ISimpleLibrary<ModificationData>> _modificationLibrary;
    // It must stay declared above _abilityFactory, as must _log: members are initialised in the
    // order of their declaration, and the factory's initialiser reads both.
    Ptr<IRandomSeeds> _seeds;
    Ptr<HeroAbilityFactory> _abilityFactory;

    // The link is weak because the model owns the generator; a strong one would form a cycle that
    // keeps both alive.
    Weak<IBattleModel> _battleModel;
    Ptr<IBattleParameters> _battleParams;
    Ptr<RandomWithChance> _rnd;
    List<Ptr<IBattleEndModification>> _battleEndModifications;
    Ptr<IModification> _modification;
    // It stays null without a modifier and is handed to the modification's setUp as it is.
    Ptr<ModificationData> _modificationData;
    float _attackProbability = 0;
    bool _isUseFatality = false;
    bool _isUseRage = false;
    bool _isUsePassiveAbilities = false;

    // Of the whole battle.
    float _dmg = 0;
    float _dmgTaken = 0;
    float _heal = 0;
    int _heroesTurnsCount = 0;
    bool _isFirstBattleSegment = true;
    Ptr<BattleGeneratorRage> _playerRage;
    // It is not cleared between segments. Its last entry tells turnEnd whether the turn just
    // played was poison.
    List<Ptr<BattleStep>> _resultSteps;

    // Of the segment.
    List<Ptr<GOHero>> _heroes;
    // Holds indices into _heroes. Dead heroes remain in it and are rotated away from the head.
    List<Ptr<HeroTurnMeta>> _heroesOrder;
    Ptr<BattleGeneratorRage> _enemyRage;
    int _turnId = 0;
    int _prevPoisonedHero = -1;

    // Of the turn.
    TurnState _turnState = TurnState::Closed;
    Ptr<GOHero> _currentHero;
    Ptr<HeroTurnMeta> _currentTurnData;
    Ptr<IHeroAbility> _currentAbility;
    Ptr<GOHeroAbility> _currentAbilityData;
    // Starts as an empty step, but prepareNewBattleSegment sets it to null, which is why requeue
    // and updateBuffs check it.
    Ptr<BattleStep> _currentStep = make<BattleStep>();
    Ptr<BattleStep> _fatalityStep;
};

} // namespace tw
