#pragma once

#include "game/battle/engine/abilities/IHeroAbility.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/HeroBuffs.h"

namespace tw {

class RandomWithChance;

/// The base of the abilities. It chooses the targets and builds the step; an ability fills in the hooks that it needs.
class HeroAbility : public IHeroAbility {
public:
    static constexpr char LogTag[] = "HeroAbility";

    /// `Multiple` and `Self` both reach every living hero of the side but the owner.
    enum class AbilityEnemiesCount { Single, Multiple, Self };
    enum class AbilitySide { Allies, Enemies };

    /// Called once, by the factory.
    void enrol(const char* abilityName, const Ptr<ILog>& log, const Ptr<RandomWithChance>& rand);

    void setUp(const Ptr<GOHero>& hero, const List<Ptr<GOHero>>& allHeroes, const Ptr<GOHeroAbility>& abilityData,
               IBattleGeneratorAI& ai, IBattleGenerator& battleGenerator) final;
    /// Overridden directly by the abilities that prepare a segment: a separate do-nothing hook would only forward.
    void beforeBattle() override {}
    Ptr<BattleStep> turn() final;
    Ptr<BattleStep> turnContinued(QTEResult qteResult, bool allowCrit) final;
    void correctTurnAfterChangeTactic() override {}

    void turnCorrectBeforeDamage(BattleStep&, HeroRole) override {}
    void turnCorrectAfterDamage(BattleStep&, HeroRole) override {}
    void turnContinueCorrectBeforeDamage(BattleStep&, HeroRole) override {}
    void turnContinueCorrectAfterDamage(BattleStep&, HeroRole) override {}

    bool isEffectOnSingleTarget() const final { return abilityEnemiesCount() == AbilityEnemiesCount::Single; }
    bool isEffectOnEnemies() const final { return abilitySide() == AbilitySide::Enemies; }

protected:
    using Heroes = List<Ptr<GOHero>>;

    static constexpr char kDefaultBuff[] = "default_buff";

    /// Once the factory has handed over its log and random source, in the factory's order of building.
    virtual void whenEnrolled() {}
    virtual AbilityEnemiesCount abilityEnemiesCount() const = 0;
    virtual AbilitySide abilitySide() const = 0;
    virtual const char* getSpecialName() const { return _name; }
    /// The target of a `Single` ability: a random living hero of the side.
    virtual Ptr<GOHero> getEnemy(HeroSide side);

    // A turn: the owner, each target, then the whole step. Its continuation: each target, then the whole step.
    virtual void onCastSelf(BattleStepHero& /*attacker*/) {}
    virtual void onTurn(const Ptr<GOHero>& /*enemy*/, BattleStepHero& /*defender*/) {}
    virtual void correctTurnStep() {}
    virtual void onContinueTurn(QTEResult, const Ptr<GOHero>& /*enemy*/, BattleStepHero& /*defender*/) {}
    virtual void correctTurnContinueStep() {}

    // The lookups of the served battle. A side and "alive or not" are all that any ability asks of a hero, so they
    // take those in place of a test; a random one is `getEnemy`'s, and a hero's id is its index (`ownerId`).
    const Heroes& heroes() const { return *_heroes; }
    Heroes heroesOf(HeroSide side) const;
    Heroes liveHeroesOf(HeroSide side) const;
    HeroSide enemySide() const { return getOppositeSide(_hero->Side); }
    int ownerId() const { return heroes().indexOf(_hero); }

    /// The owner's hit on a hero, before any multiplier.
    Ptr<Damage> hit(const Ptr<GOHero>& target) const;
    /// Gives an enemy the owner's hit times the record's `damage_coef`.
    void strike(const char* label, const Ptr<GOHero>& target, BattleStepHero& entry) const;

    /// Adds a buff from the owner that lasts the record's `duration`, and returns it for its effect to be set.
    /// The entry, if given, is flagged for the cutscene. Making and adding are one step, and the buff's name is
    /// the caller's: several abilities lay more than one kind of buff, so one overridable list of names fits none.
    GOHeroBuff& addBuff(GOHero& hero, const char* buffName, BuffType type, bool showInInterface,
                        BattleStepHero* entry = nullptr) const;
    /// The owner's latest buff of that name, if any.
    Ptr<GOHeroBuff> findOwnBuff(const char* buffName) const;

    const char* _name = "";
    Ptr<ILog> _log;
    Ptr<RandomWithChance> _rand;

    // Of the hero who is being served.
    Ptr<GOHero> _hero;
    Ptr<GOHeroAbility> _abilityData;
    IBattleGeneratorAI* _ai = nullptr;
    IBattleGenerator* _battleGenerator = nullptr;

    // Of the last turn, for its continuation. Target `i` has the step's entry `i + 1`.
    Heroes _enemies;
    Ptr<BattleStep> _step;
    bool _allowCrit = true;

private:
    Heroes chooseTargets();
    Ptr<BattleStep> templateStep() const;

    const Heroes* _heroes = nullptr;
};

/// An ability with its reach stated.
template <HeroAbility::AbilityEnemiesCount kCount, HeroAbility::AbilitySide kSide>
class AbilityReaching : public HeroAbility {
protected:
    AbilityEnemiesCount abilityEnemiesCount() const final { return kCount; }
    AbilitySide abilitySide() const final { return kSide; }
};

using OnOneEnemy = AbilityReaching<HeroAbility::AbilityEnemiesCount::Single, HeroAbility::AbilitySide::Enemies>;
using OnAllEnemies = AbilityReaching<HeroAbility::AbilityEnemiesCount::Multiple, HeroAbility::AbilitySide::Enemies>;
using OnOneAlly = AbilityReaching<HeroAbility::AbilityEnemiesCount::Single, HeroAbility::AbilitySide::Allies>;
using OnAllAllies = AbilityReaching<HeroAbility::AbilityEnemiesCount::Multiple, HeroAbility::AbilitySide::Allies>;
using OnSelf = AbilityReaching<HeroAbility::AbilityEnemiesCount::Self, HeroAbility::AbilitySide::Allies>;

} // namespace tw
