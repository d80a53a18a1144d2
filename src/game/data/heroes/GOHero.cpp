/*
 * Answers questions about a built hero: its first ability of a kind, its health and how it ranks
 * against another. Health sits in an optional that CurrentHealth fills on first read and
 * setCurrentHealth overwrites, so the maximum has to be final before either is called.
 */
#include "game/data/heroes/GOHero.h"

#include "base/Fields.h"
#include "game/data/heroes/GOHeroCustomization.h"
#include "game/data/heroes/GearData.h"
#include "game/data/heroes/HeroBuffs.h"
#include "game/data/rewards/RecompenseHelper.h"

namespace tw {
namespace {

// What an eternal hero keeps after a blow that would leave it with nothing.
constexpr float kEternalHealth = 10;

// List order decides between several abilities of one kind.
Ptr<GOHeroAbility> firstOfType(const List<Ptr<GOHeroAbility>>& abilities, AbilityType type) {
    return abilities.find([type](const Ptr<GOHeroAbility>& ability) { return ability->AbilityType == type; });
}

} // namespace

// The buffs, the wrapped gear lists, dodgeRandom and the current health are not listed.
TW_FIELDS(GOHero, HeroName, IsMale, Level, EnhanceLevel, maxLevel, Rarity, Faction, Side, UpgradePrice,
          UpgradeGearPrice, EnhancePremiumPrice, EnhanceBattlePointsPrice, BaseMaxHealth, heroType, ExpToCurrentLvl,
          ExpToNextLvl, KillExperience, BaseInitiative, GearLevel, BaseDamage, DamageScatter, BaseCritChance,
          BaseCritDamage, Weight, BaseWeight, ModelName, Weapon, Gear, Gems, Skillbooks, Paint, YoutubeId, IsEternal,
          FatalityEnabled, DamageDispersionEnabled, EnemiesOrder, MaxStamina, Customization, HeroAbilities, TacticName,
          Expired_at, MercId);

GOHero::GOHero() : HeroBuffs(make<tw::HeroBuffs>()) {}

bool GOHero::IsShooter() const {
    using enum HeroType;
    return heroType == Bowman || heroType == Pistolero || heroType == Rifleman || heroType == Dartman ||
           heroType == TwoPistolMan;
}

Ptr<GOHeroAbility> GOHero::SpecialAbility() const {
    return firstOfType(HeroAbilities, AbilityType::Active);
}

Ptr<GOHeroAbility> GOHero::PassiveAbility() const {
    return firstOfType(HeroAbilities, AbilityType::Passive);
}

float GOHero::CurrentHealth() const {
    if (!_currentHealth) {
        _currentHealth = BaseMaxHealthFloat();
    }
    return *_currentHealth;
}

void GOHero::setCurrentHealth(float value) {
    // With a maximum of 200, setting -30 leaves an eternal hero at 10 and another at 0; setting 3
    // leaves both at 3, and 250 is cut to 200.
    if (value <= 0) {
        _currentHealth = IsEternal ? kEternalHealth : 0;
    } else {
        _currentHealth = std::min(value, BaseMaxHealthFloat());
    }
}

int GOHeroExtension::compareIsBetter(const GOHero& hero1, const GOHero& hero2) {
    return hero1.Level != hero2.Level ? hero1.Level - hero2.Level : hero1.EnhanceLevel - hero2.EnhanceLevel;
}

} // namespace tw
