/*
 * Holds who is fighting, which wave is on, which tactic stands and whether a decision has fallen,
 * and leaves the computing of turns to the generator. The constructor takes the services, `init`
 * all that belongs to the particular battle, so whatever reads `_settings` or `_generator` needs
 * `init` first. After `init` heroes are only appended to `_heroes`, which keeps an id valid until
 * the end. Lists are handed out by value, but the heroes and tactics in them are shared with the
 * model.
 */
#pragma once

#include "game/battle/engine/model/IBattleModel.h"

namespace tw {

class IEventDispatcher;
class IPseudorandomTable;
class IRandomSeeds;
class Payload;
class RandomWithChance;
class Tactic;
struct BattleTactic;
template <class T>
class ISimpleLibrary;

/// All that the rules need to know of the player: battles cost no stamina during the tutorial.
class ITutorialProgress : public virtual Object {
public:
    virtual bool isTutorialFinished() const = 0;
};

/// The parameter of the bus event `SubstituteAbility`: an ability's name and the name of what serves in its place.
using AbilitySubstitution = std::pair<std::string, std::string>;

/// One for each battle: `IoCHelper::instantiate<BattleModel>()`.
class BattleModel final : public IBattleModel {
public:
    static constexpr char LogTag[] = "BattleModel";

    // `seeds` is drawn from twice and not kept.
    BattleModel(Ptr<ILog> log, Ptr<IBattleParameters> parameters, Ptr<ITutorialProgress> tutorial,
                Ptr<IEventDispatcher> bus, Ptr<IPseudorandomTable> randomTable,
                Ptr<ISimpleLibrary<BattleTactic>> tacticLibrary, Ptr<IRandomSeeds> seeds);

    void init(const Ptr<BattleFlowParameters>& flowParameters, const Ptr<BattleSettings>& settings,
              const Ptr<IBattleGenerator>& generator, const Ptr<BattleResult>& result, bool isAutoBattle,
              bool isPauseAutoBattleButtonAvailable, const std::string& modifier, int heroTurnsLimit,
              const BuffSettings& buffSettings, const List<Ptr<GOHero>>& playerHeroes,
              const List<HeroesPack>& enemyPacks) override;
    void initBattle() override;
    void startNextBattleSegment() override;
    void generateBattle() override;
    void battleFinish(std::optional<bool> win, BattleReason reason) override;
    void shutdown() override;

    Ptr<BattleStep> generateNextBattleStep() override;
    Ptr<BattleStep> generateNextBattleStepWithQTE(QTEResult result) override;
    // `attackProbability` is a percentage. With `isGreatPossible` the outcome is one of three,
    // otherwise only `Normal` or `Good`.
    QTEResult getRandomQteResult(bool isGreatPossible, float attackProbability) override;
    bool isFatality() override;
    void useAbility(int heroId) override;

    List<Ptr<BattleTacticExtension>> getTactics() const override { return _playerTactics; }
    /// The tactics of a side's living heroes, sorted by name.
    List<Ptr<BattleTacticExtension>> getTactics(const List<Ptr<GOHero>>& heroes, HeroSide side) const;
    void setTactic(int index) override;
    Ptr<BattleTacticExtension> getCurrentTactic() const override;

    std::optional<bool> isWin() const override { return _isWin; }
    // Changes the decision alone. The result record is written by `battleFinish`, which follows
    // with the next step if the battle is complete.
    void setIsWin(std::optional<bool> win) override { _isWin = win; }
    // True after any decision, while `isBattleComplete` also asks whether a lost wave or the last
    // one caused it.
    bool isBattleSegmentComplete() const override { return _isWin.has_value(); }
    bool isBattleComplete() const override;

    Ptr<IBattleGenerator> battleGenerator() const override { return _generator; }
    Ptr<BattleStep> currentStep() const override { return _currentStep; }
    Ptr<IBattleParameters> battleParameters() const override { return _parameters; }
    // Already used inside `init`, once the settings are stored.
    bool isHardMode() const override { return _settings->isHardMode; }
    bool isAutoBattle() const override { return _isAutoBattle; }
    bool isPauseAutoBattleButtonAvailable() const override { return _isPauseAutoBattleButtonAvailable; }
    int prevPoisonedHeroId() const override;
    const std::string& modifier() const override { return _modifier; }
    int heroTurnsLimit() const override { return _heroTurnsLimit; }
    const BuffSettings& buffSettings() const override { return _buffSettings; }

    Ptr<GOHero> getHero(int heroId) const override;
    int getHeroIndex(const Ptr<GOHero>& hero) const override;
    bool isPlayerHero(int heroId) const override;
    List<Ptr<GOHero>> getHeroes() const override { return _heroes; }
    List<Ptr<GOHero>> getHeroes(HeroSide side) const override;
    List<Ptr<GOHero>> getHeroesForWeight() const override;

    List<int> getLastEnemiesSet() const override { return _lastEnemiesSet; }
    int getKilledSet() const override;
    int getCurrentSet() const override;

private:
    void giveDodgeRandom(GOHero& hero);
    void logHeroes() const;
    void substituteAbility(const Payload& parameter);
    // Called after each step is planned or resolved; does nothing while the battle goes on.
    void finishIfComplete();
    void resolveEnemyFreeAttack();
    QTEResult rollWithGreat(float attackProbability);

    // At most one tactic stands at a time. It is cleared before each step, chosen before or at the
    // attack, and told of the attack's stages by the three handlers below, which the generator's
    // events call.
    void clearTactic();
    void applyTactic(const Ptr<BattleTacticExtension>& tactic);
    void chooseTactic(const BattleStep& step, const List<Ptr<BattleTacticExtension>>& tactics);
    void preStartAttack(const Ptr<BattleStep>& step);
    void preAttackTactic(const Ptr<BattleStep>& step);
    void postAttackTactic(const Ptr<BattleStep>& step);

    Ptr<ILog> _log;
    Ptr<IBattleParameters> _parameters;
    Ptr<ITutorialProgress> _tutorial;
    Ptr<IEventDispatcher> _bus;
    Ptr<IPseudorandomTable> _randomTable;
    Ptr<ISimpleLibrary<BattleTactic>> _tacticLibrary;
    // Declared before `_qteRandom` and therefore initialised first, with the first of the two
    // seeds. Swapping the two members would swap their seeds.
    Ptr<RandomWithChance> _rnd;
    Ptr<RandomWithChance> _qteRandom;

    Ptr<BattleSettings> _settings;
    // Empty until `init`. Only `shutdown` checks for that.
    Ptr<IBattleGenerator> _generator;
    // Belongs to the caller as well, who reads the outcome from it.
    Ptr<BattleResult> _result;
    BuffSettings _buffSettings;
    std::string _modifier;
    int _heroTurnsLimit = 0;
    bool _isAutoBattle = false;
    bool _isPauseAutoBattleButtonAvailable = false;

    // The index is the hero's id, so nothing may be removed or reordered here; the fallen stay in
    // their places.
    List<Ptr<GOHero>> _heroes;
    List<HeroesPack> _enemyPacks; // not yet started
    // The number of waves at `init`; less `_enemyPacks.count()`, it gives the number already
    // started.
    int _primaryPackCount = 0;
    // Empty until the first wave starts, which `generateBattle` takes as a battle won without a
    // fight.
    List<int> _lastEnemiesSet;
    // Fixed by `initBattle`, while `_aiTactics` is replaced with each wave. Both stay empty in a
    // battle without tactics.
    List<Ptr<BattleTacticExtension>> _playerTactics;
    List<Ptr<BattleTacticExtension>> _aiTactics;
    Ptr<Tactic> _currentTactic;
    // The planned step at first, then the resolved one in its place.
    Ptr<BattleStep> _currentStep;
    // Has three states: no decision yet, won and lost. Starting a wave empties it.
    std::optional<bool> _isWin;
};

} // namespace tw
