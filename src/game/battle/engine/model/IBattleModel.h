#pragma once

#include "game/battle/engine/model/BattleSettings.h"
#include "game/battle/engine/steps/BattleStep.h"

namespace tw {

class IBattleGenerator;
class IBattleParameters;
enum class BattleReason;
struct BattleFlowParameters;
struct BattleResult;
struct BattleTacticExtension;

/// The state of one battle, between the controller that shows it and the generator that computes it. A battle is a
/// run of segments, one for each wave of enemies. A hero's id is its index in `getHeroes()`: the player's heroes come
/// first, and each wave is appended when it starts.
class IBattleModel : public virtual Object {
public:
    /// A turns limit below 1 means none.
    virtual void init(const Ptr<BattleFlowParameters>& flowParameters, const Ptr<BattleSettings>& settings,
                      const Ptr<IBattleGenerator>& generator, const Ptr<BattleResult>& result, bool isAutoBattle,
                      bool isPauseAutoBattleButtonAvailable, const std::string& modifier, int heroTurnsLimit,
                      const BuffSettings& buffSettings, const List<Ptr<GOHero>>& playerHeroes,
                      const List<HeroesPack>& enemyPacks) = 0;
    /// Gathers the player's tactics.
    virtual void initBattle() = 0;
    /// Throws when no wave is left.
    virtual void startNextBattleSegment() = 0;
    /// Computes the rest of the battle, all waves, and finishes it. One that never started is won.
    virtual void generateBattle() = 0;
    /// Writes the outcome into the result. No decision counts as a loss.
    virtual void battleFinish(std::optional<bool> win, BattleReason reason) = 0;
    virtual void shutdown() = 0;

    /// The next turn. The enemy's attacks come with their outcome; the player's wait for a quick-time result.
    virtual Ptr<BattleStep> generateNextBattleStep() = 0;
    virtual Ptr<BattleStep> generateNextBattleStepWithQTE(QTEResult result) = 0;
    virtual QTEResult getRandomQteResult(bool isGreatPossible, float attackProbability) = 0;
    /// Whether the waiting attack is a finishing blow. If so, that is the next step.
    virtual bool isFatality() = 0;
    /// Spends the player's rage, if it is full, on that hero's special ability.
    virtual void useAbility(int heroId) = 0;

    virtual List<Ptr<BattleTacticExtension>> getTactics() const = 0;
    /// An index into `getTactics()` for the waiting attack; negative for none.
    virtual void setTactic(int index) = 0;
    virtual Ptr<BattleTacticExtension> getCurrentTactic() const = 0;

    /// The decision of the current segment, absent while it runs.
    virtual std::optional<bool> isWin() const = 0;
    virtual void setIsWin(std::optional<bool> win) = 0;
    virtual bool isBattleSegmentComplete() const = 0;
    virtual bool isBattleComplete() const = 0;

    virtual Ptr<IBattleGenerator> battleGenerator() const = 0;
    virtual Ptr<BattleStep> currentStep() const = 0;
    virtual Ptr<IBattleParameters> battleParameters() const = 0;
    virtual bool isHardMode() const = 0;
    virtual bool isAutoBattle() const = 0;
    virtual bool isPauseAutoBattleButtonAvailable() const = 0;
    virtual int prevPoisonedHeroId() const = 0;
    virtual const std::string& modifier() const = 0;
    virtual int heroTurnsLimit() const = 0;
    virtual const BuffSettings& buffSettings() const = 0;
    std::string battleArena() const { return "Ship"; }

    /// Nothing for an unknown id.
    virtual Ptr<GOHero> getHero(int heroId) const = 0;
    /// -1 for a stranger.
    virtual int getHeroIndex(const Ptr<GOHero>& hero) const = 0;
    virtual bool isPlayerHero(int heroId) const = 0;
    /// The dead included.
    virtual List<Ptr<GOHero>> getHeroes() const = 0;
    virtual List<Ptr<GOHero>> getHeroes(HeroSide side) const = 0;
    /// With the next wave, if there is one.
    virtual List<Ptr<GOHero>> getHeroesForWeight() const = 0;

    /// The ids of the current wave, the number of waves beaten, and the current wave's number, from 1.
    virtual List<int> getLastEnemiesSet() const = 0;
    virtual int getKilledSet() const = 0;
    virtual int getCurrentSet() const = 0;

    std::string generalBattleId;
    std::string particularBattleId;
};

} // namespace tw
