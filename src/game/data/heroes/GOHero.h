#pragma once

#include "base/Record.h"
#include "game/data/heroes/GOHeroAbility.h"
#include "game/data/heroes/HeroEnums.h"
#include "game/data/heroes/IHero.h"

namespace tw {

class HeroBuffs;
class IRandom;
struct GOHeroCustomization;
struct GearData;
struct GearWrapper;
struct RecompenseHelper;

/// Everything that a battle or a hero screen needs to know of one hero. It never comes from JSON: GOHeroFactory
/// builds it from the hero's template, levels and equipment.
struct GOHero : IHero {
    GOHero();

    std::string HeroName; // the template id
    bool IsMale = false;
    int Level = 0;
    int EnhanceLevel = 0;
    int maxLevel = 0;
    GOHeroRarity Rarity = GOHeroRarity::common;
    GOHeroFaction Faction = GOHeroFaction::undefined;
    HeroSide Side = HeroSide::Player;
    Ptr<RecompenseHelper> UpgradePrice;
    Ptr<RecompenseHelper> UpgradeGearPrice;
    Ptr<RecompenseHelper> EnhancePremiumPrice;
    Ptr<RecompenseHelper> EnhanceBattlePointsPrice;
    double BaseMaxHealth = 0;
    HeroType heroType{};
    int ExpToCurrentLvl = 0;
    int ExpToNextLvl = 0;
    int KillExperience = 0;
    double BaseInitiative = 0;
    int GearLevel = 0;
    double BaseDamage = 0;
    float DamageScatter = 0;
    double BaseCritChance = 0;
    double BaseCritDamage = 0;
    int Weight = 0; // the power rating
    float BaseWeight = 0;
    std::string ModelName;
    std::string Weapon;
    List<Ptr<GearData>> Gear;
    List<Ptr<GearData>> Gems;
    List<Ptr<GearData>> Skillbooks;
    List<Ptr<GearData>> Paint;

    // Absent until the gear model has wrapped the list.
    std::optional<List<Ptr<GearWrapper>>> GearWrapped;
    std::optional<List<Ptr<GearWrapper>>> GemsWrapped;
    std::optional<List<Ptr<GearWrapper>>> SkillbooksWrapped;
    std::optional<List<Ptr<GearWrapper>>> PaintWrapped;

    std::string YoutubeId;
    bool IsEternal = false; // survives every blow
    bool FatalityEnabled = true;
    bool DamageDispersionEnabled = true;
    List<std::string> EnemiesOrder; // whom it prefers to attack
    int MaxStamina = 0;
    Ptr<GOHeroCustomization> Customization;
    List<Ptr<GOHeroAbility>> HeroAbilities;
    std::string TacticName;
    Ptr<tw::HeroBuffs> HeroBuffs;
    std::int64_t Expired_at = 0; // when a lent or hired hero leaves, 0 for never
    std::string MercId;
    Ptr<IRandom> dodgeRandom;

    const std::string& heroName() const override { return HeroName; }
    int level() const override { return Level; }
    int enhanceLevel() const override { return EnhanceLevel; }
    int gearLevel() const override { return GearLevel; }
    const List<Ptr<GearData>>& paintData() const override { return Paint; }
    const List<Ptr<GearData>>& gearData() const { return Gear; }
    const List<Ptr<GearData>>& gemsData() const { return Gems; }
    const List<Ptr<GearData>>& skillbooksData() const { return Skillbooks; }

    float BaseMaxHealthFloat() const { return static_cast<float>(BaseMaxHealth); }
    float BaseInitiativeFloat() const { return static_cast<float>(BaseInitiative); }
    float BaseDamageFloat() const { return static_cast<float>(BaseDamage); }
    float BaseCritChanceFloat() const { return static_cast<float>(BaseCritChance); }
    float BaseCritDamageFloat() const { return static_cast<float>(BaseCritDamage); }
    int ExpToLevelUp() const { return ExpToNextLvl - ExpToCurrentLvl; }
    bool IsShooter() const;
    bool IsLive() const { return CurrentHealth() > 0; }

    /// The first active and the first passive ability, if the hero has one.
    Ptr<GOHeroAbility> SpecialAbility() const;
    Ptr<GOHeroAbility> PassiveAbility() const;

    /// The first read fixes it at the maximum health of that moment.
    float CurrentHealth() const;
    void setCurrentHealth(float value);

    TW_RECORD(GOHero);

private:
    mutable std::optional<float> _currentHealth;
};

namespace GOHeroExtension {
/// Orders heroes by level, then by enhancement: negative, zero or positive.
int compareIsBetter(const GOHero& hero1, const GOHero& hero2);
} // namespace GOHeroExtension

} // namespace tw
