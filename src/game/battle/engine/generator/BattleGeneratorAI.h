#pragma once

#include "game/battle/engine/generator/IBattleGeneratorAI.h"

namespace tw {

class IHeroAbility;
class ILog;
class StringBuilderMuted;

/// One possible target.
struct HeroDamageInfo {
    Ptr<GOHero> hero;
    float damage_attack = 0; // what the attacker would deal to it
    float damage_defend = 0; // what it would deal to the attacker
    float normalizeHP = 0;   // the hits that it can take
    float danger = 0;        // its damage for each of those hits
    float probability = 0;
};

/// One possible special ability.
struct HeroAbilityInfo {
    Ptr<GOHero> hero;
    Ptr<GOHeroAbility> heroAbility;
    Ptr<IHeroAbility> abilityObj;
};

/// Each decision is logged with its reasons, as one text.
class BattleGeneratorAI final : public IBattleGeneratorAI {
public:
    static constexpr char LogTag[] = "BattleGeneratorAI";

    explicit BattleGeneratorAI(Ptr<ILog> log) : _log(std::move(log)) {}

    void init(const Ptr<RandomWithChance>& random, const Ptr<IBattleParameters>& parameters,
              const Ptr<HeroAbilityFactory>& abilityFactory) override;
    Ptr<GOHero> getHeroWithSpecial(const Heroes& heroes, const Heroes& enemies) override;
    Ptr<GOHeroAbility> getHeroAbility(const GOHero& hero, AbilityType abilityType) const override;
    void setNextEnemy(const Ptr<GOHero>& enemy) override { _nextEnemy = enemy; }
    Ptr<GOHero> getEnemy(const Ptr<GOHero>& attacker, const Heroes& enemies, bool isRandomChoise) override;
    void setAttackProbability(float newValue) override;
    int getTactic(int tacticsCount, bool isPlayer) override;

    /// The most dangerous first.
    static List<HeroDamageInfo> getSortedEnemies(const Ptr<GOHero>& attacker, const Heroes& enemies);
    void setHeroesProbabilities(List<HeroDamageInfo>& ranking) const;

private:
    using Specials = List<HeroAbilityInfo>;
    using Choice = std::optional<HeroAbilityInfo>;

    Ptr<GOHero> getRankedEnemy(const Ptr<GOHero>& attacker, const Heroes& enemies, StringBuilderMuted& reasons);
    Specials getHeroesAbilities(const Heroes& heroes) const;
    Choice getAbility(const Specials& specials);
    HeroAbilityInfo chooseSpecial(const Specials& specials, int allies, int enemies, StringBuilderMuted& reasons);
    Choice chooseAreaSpecial(const Specials& specials, int allies, int enemies, StringBuilderMuted& reasons);
    HeroAbilityInfo avoidRepeat(const HeroAbilityInfo& chosen, const Specials& specials, StringBuilderMuted& reasons);

    Ptr<ILog> _log;
    Ptr<RandomWithChance> _random;
    Ptr<IBattleParameters> _parameters;
    Ptr<HeroAbilityFactory> _abilityFactory;
    Ptr<GOHero> _nextEnemy;
    std::string _prevAbilityName;
    float _attackProbability = 0; // a fraction
};

} // namespace tw
