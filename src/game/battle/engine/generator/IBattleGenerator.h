#pragma once

#include "base/Event.h"
#include "game/battle/engine/steps/BattleStep.h"

namespace tw {

class IBattleEndModification;
class IBattleModel;
class IBattleParameters;
class IModification;
class RandomWithChance;

/// One entry of the turn order.
struct HeroTurnMeta : Record {
    HeroTurnMeta() = default;
    HeroTurnMeta(int hero, AbilityType type) : heroId(hero), abilityType(type) {}

    int heroId = 0;
    AbilityType abilityType = AbilityType::Active; // `Attack` is the hero's regular turn
    bool cannotBeInterapt = false;                 // only another such entry may be put in front of it
    Ptr<GOHeroAbility> causePassiveAbility;        // what granted a free attack
    Ptr<GOHeroAbility> ability;                    // what acts; when empty, the hero's first of that type
};

/// Computes a battle one step at a time. For each segment: `removeAllHeroes`, `addHero`, `prepareNewBattleSegment`,
/// `initialSortHeroes`. For each turn: `getNextStep`, for an attack `getStepResult`, then `turnEnd`.
class IBattleGenerator : public virtual Object {
public:
    /// (hero id, whether it is a special bought with rage rather than a passive ability's turn)
    Event<int, bool> onCreateSpecialTurn;
    /// (always true, the player's rage, its description). A change that comes with a hit sets the step's
    /// `IsRageChange` instead.
    Event<bool, float, const std::string&> onRageChanged;
    Event<> onHeroesOrderChange;
    Event<> onHeroesTurnsCountChanged;

    // The moments at which a tactic ends, begins and acts.
    Event<> onBeforeStep;
    Event<const Ptr<BattleStep>&> onPreStartAttack;
    Event<const Ptr<BattleStep>&> onPreAttack;
    Event<const Ptr<BattleStep>&> onPostAttack;

    /// (hero id, damage): poison gas hurt the hero at the start of its turn.
    Event<int, const Ptr<Damage>&> onAdditionalDamage;
    /// (type, hero name) for the faction event and (type, count) for the battle pass.
    Event<const std::string&, const std::string&> onExtraCounter;
    Event<const std::string&, int> onBattlePassExtraCounter;

    virtual void init(const Ptr<IBattleParameters>& battleParams, const Ptr<IBattleModel>& battleModel,
                      const List<Ptr<IBattleEndModification>>& battleEndModifications, const Ptr<RandomWithChance>& rnd,
                      bool isUseRage, bool isUsePassiveAbilities, const std::string& modifier) = 0;
    virtual void shutdown() = 0;

    /// In percent.
    virtual float attackProbability() const = 0;
    virtual void setAttackProbability(float newValue) = 0;
    virtual void setFatality(bool fatality) = 0;
    /// Never empty: a battle without one has a modification that does nothing.
    virtual Ptr<IModification> modification() const = 0;
    /// An empty `to` ends the substitution.
    virtual void substituteAbility(const std::string& from, const std::string& to) = 0;

    virtual void addHero(const Ptr<GOHero>& hero) = 0;
    virtual void removeAllHeroes() = 0;
    virtual void prepareNewBattleSegment() = 0;
    virtual void initialSortHeroes() = 0;

    /// Entry 0 is the turn in progress, or the next one. The dead keep their entries.
    virtual List<Ptr<HeroTurnMeta>> getTurnOrder() const = 0;
    virtual void insertHeroTurn(int position, const Ptr<HeroTurnMeta>& turnMeta) = 0;
    /// Queues the hero's special ability after its next regular turn, for free.
    virtual void activateHeroAbility(int heroId, HeroSide side) = 0;

    virtual Ptr<BattleStep> getNextStep() = 0;
    virtual Ptr<BattleStep> getStepResult(QTEResult result) = 0;
    /// The finishing blow that the waiting attack turns into, if any. It is what `getNextStep` returns next.
    virtual Ptr<BattleStep> tryFatality() = 0;
    virtual void turnEnd() = 0;
    virtual void updateBuffs() = 0;
    /// Plays the battle to its end, from wherever it stands. True when the player wins.
    virtual bool getBattleResult() = 0;
    virtual bool isBattleWillEnd(const List<Ptr<BattleStepHero>>& heroes) const = 0;

    /// The target of this turn's attack; nothing leaves it to the computer.
    virtual void setNextEnemy(const Ptr<GOHero>& enemy) = 0;
    /// An index, or -1 for no tactic.
    virtual int getAITactic(int tacticsCount, bool isPlayer) = 0;
    virtual void afterSetTactic() = 0;

    /// Spends the player's rage, if it is full, on that hero's special ability.
    virtual void useRage(int heroId) = 0;
    virtual void addRageToSide(HeroSide side, float rageValue) = 0;
    /// From 0 to 100.
    virtual float getPlayerRage() const = 0;
    virtual std::string getPlayerRageDescription() const = 0;

    // The player's side, over the whole battle.
    virtual float dmg() const = 0;
    virtual float dmg_taken() const = 0;
    virtual float heal() const = 0;

    /// The steps begun in this segment, and the regular turns of the whole battle, from 1.
    virtual int getTurnId() const = 0;
    virtual int heroesTurnsCount() const = 0;
    /// The hero who has just taken its poison, or -1.
    virtual int prevPoisonedHeroId() const = 0;

    void fireOnBattlePassExtraCounter(const std::string& type, int count) { onBattlePassExtraCounter(type, count); }
};

} // namespace tw
