/*
 * Builds a battle hero from its template, levels and equipment. The short overloads lead to the
 * long getHero, which loads the template's numbers, then the items, then the abilities, and
 * applies the bonuses of worn items last. The weight is worked out just before that, because its
 * formula adds the bonuses itself. removeExtraAbility later takes back what books taught, finding
 * it through the same bookSkills that added it.
 */
#include "game/data/heroes/GOHeroFactory.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "game/core/Utils.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/GOHeroTemplate.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/heroes/gear/GearWrapper.h"
#include "game/data/heroes/gear/IGearModel.h"
#include "game/data/libraries/GearTemplate.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/data/libraries/ISimpleLibrary.h"

#include <cmath>

namespace tw {
namespace {

/// Below this level a hero has its template's base numbers.
constexpr int kFirstGradeLevel = 2;

/// Over this much initiative the weight grows by half.
constexpr double kInitiativeSpan = 14;

// Sums of the three attributes that count here; an attribute of another kind adds nothing. The
// comparison lets weightOf recognise a hero without bonuses.
struct Attributes {
    double hp = 0;
    double damage = 0;
    double crit = 0;

    bool operator==(const Attributes&) const = default;

    // A null tier, such as tierOf gives for an unknown item, adds nothing.
    void add(const Ptr<TierData>& tier) {
        if (!tier) {
            return;
        }
        for (const Ptr<ItemAttribute>& attribute : tier->attributes) {
            hp += attribute->param == ItemAttribute::Param::hp ? attribute->value : 0;
            damage += attribute->param == ItemAttribute::Param::d ? attribute->value : 0;
            crit += attribute->param == ItemAttribute::Param::crit ? attribute->value : 0;
        }
    }
};

// Tiers are keyed by their number as text, so tier 3 is looked up as "3".
template <class Template>
Ptr<TierData> tierOf(ISimpleLibrary<Template>& library, const std::string& id, int tier) {
    const Ptr<Template> found = library.itemById(id);
    return found ? found->tier.get(std::to_string(tier)) : nullptr;
}

bool isWorn(const Ptr<GearData>& item) {
    return item && item->equipped == 1 && !item->item_id.empty();
}

// Appends without looking for an ability of the same name, so a hero can hold one twice, once of
// its own and once from a book. The map's key becomes the name.
void loadHeroAbilities(GOHero& hero, const StringMap<Ptr<GOHeroTemplateAbility>>& abilities, bool extraAbility) {
    for (const auto& [name, source] : abilities) {
        const auto ability = make<GOHeroAbility>(*source);
        ability->AbilityName = name;
        ability->AbilityType = Utils::tryParseEnum(source->type, AbilityType::Active);
        ability->IsExtraAbility = extraAbility;
        hero.HeroAbilities.push_back(ability);
    }
}

} // namespace

/// Gear adds amounts; gems add fractions of health and damage, on top of the gear.
struct GOHeroFactory::GearBonuses {
    // With a base of 100, gear of 50 and gems of 0.2, the result is (100 + 50) * 1.2 = 180. Zero
    // bonuses give back the base.
    Attributes gear;
    Attributes gems;

    bool operator==(const GearBonuses&) const = default;
    double health(double base) const { return (base + gear.hp) * (gems.hp + 1); }
    double damage(double base) const { return (base + gear.damage) * (gems.damage + 1); }
};

// The gear model is not among the arguments, yet building a hero uses it through bookSkills, so it
// has to be in place before the first getHero.
GOHeroFactory::GOHeroFactory(Ptr<IHeroesLibrary> heroesLib, Ptr<ISimpleLibrary<GearTemplate>> gearLibrary,
                             Ptr<ISimpleLibrary<HeroGearTemplate>> heroGearLibrary)
    : _heroesLib(std::move(heroesLib)),
      _gearLibrary(std::move(gearLibrary)),
      _heroGearLibrary(std::move(heroGearLibrary)) {}

// Level 0 is checked like any other, so the template's list of levels needs an entry for it.
Ptr<GOHero> GOHeroFactory::getEmptyHero(const std::string& heroName) {
    return getHero(heroName, 0, 0, 0, nullptr);
}

Ptr<GOHero> GOHeroFactory::getHero(const std::string& heroName, const Ptr<IHero>& hero) {
    // Gear and hire details are taken from a GOMissionHero; another kind of IHero gives its levels
    // alone and is built without items.
    const Ptr<GOMissionHero> record = hero.as<GOMissionHero>();
    const Ptr<GOHero> result = getHero(heroName, hero->level(), hero->enhanceLevel(), hero->gearLevel(),
                                       record ? record->gearInfo() : nullptr);
    // Without a merc_id the expiry stays 0, which means never.
    if (record && !record->merc_id.empty()) {
        result->Expired_at = record->expired_at;
        result->MercId = record->merc_id;
    }
    return result;
}

Ptr<GOHero> GOHeroFactory::getHero(const std::string& heroName, int level, int enhanceLevel, int gearLevel,
                                   const Ptr<GearInfo>& gearInfo) {
    const Ptr<GOHeroTemplate> heroTemplate = _heroesLib->heroById(heroName);
    // Also guards loadHeroParams, which indexes the levels by this number without checking.
    if (!heroTemplate || !heroTemplate->levels.hasIndex(level)) {
        throw Error(format("There is no template for the hero '{0}' at level {1}", heroName, level));
    }
    const auto hero = make<GOHero>();
    hero->HeroName = heroName;
    hero->Level = level;
    hero->EnhanceLevel = enhanceLevel;
    hero->GearLevel = gearLevel;
    // Reads the name and levels set above, and sets the rarity that loadHeroGear needs for the
    // fuse price.
    loadHeroParams(*hero, *heroTemplate);
    loadHeroGear(*hero, gearInfo ? *gearInfo : GearInfo());

    const Ptr<GOHeroTemplate> faction = _heroesLib->factionById(enumName(heroTemplate->faction));
    hero->TacticName = faction ? faction->tactic : "";
    // Goes from the general to the particular: defaults, faction, hero. SpecialAbility and
    // PassiveAbility take the first match, so this order decides which one they return.
    for (const auto& source :
         {_heroesLib->defaultParams, faction ? faction->parameters : nullptr, heroTemplate->parameters}) {
        if (source) {
            loadHeroAbilities(*hero, source->abilities, false);
        }
    }
    // Books come last, so an active ability taught by a book becomes the special one just when the
    // hero has no other.
    for (const Abilities& skills : bookSkills(hero)) {
        loadHeroAbilities(*hero, skills, true);
    }

    const GearBonuses bonuses = sumGearBonuses(*hero);
    // Has to precede the three lines below, or the bonuses would enter the weight twice. Rounds
    // up, so 812.3 becomes 813.
    hero->Weight = ceilToInt(weightOf(*hero, *heroTemplate, bonuses));
    hero->BaseMaxHealth = bonuses.health(hero->BaseMaxHealth);
    hero->BaseDamage = bonuses.damage(hero->BaseDamage);
    hero->BaseCritChance += bonuses.gear.crit;
    // The setter caps health at the maximum, so an earlier call would leave the hero short of its
    // gear's health.
    hero->setCurrentHealth(hero->BaseMaxHealthFloat());
    return hero;
}

void GOHeroFactory::loadHeroParams(GOHero& hero, const GOHeroTemplate& heroTemplate) const {
    const GOHeroTemplateParams& params = *heroTemplate.parameters;
    hero.heroType = heroTemplate.type;
    hero.Rarity = heroTemplate.rarity;
    hero.IsMale = heroTemplate.gender == 1;
    hero.Faction = heroTemplate.faction;
    hero.maxLevel = params.max_level;
    // A stamina of 0 in the template means the library's value for the rarity.
    hero.MaxStamina = params.stamina != 0 ? params.stamina : _heroesLib->maxStamina.get(enumName(hero.Rarity));
    hero.YoutubeId = heroTemplate.youtube_id;
    hero.Customization = heroTemplate.customization;
    hero.ModelName = heroTemplate.model_prefab.empty() ? hero.HeroName : heroTemplate.model_prefab;
    hero.Weapon =
        heroTemplate.weapon_prefab.empty() ? _heroesLib->defaultParams->weapon_prefab : heroTemplate.weapon_prefab;

    const EnhancePrice enhancePrice = _heroesLib->getEnhancePrice(hero.EnhanceLevel, hero.Rarity);
    hero.EnhancePremiumPrice = enhancePrice.premium;
    hero.EnhanceBattlePointsPrice = enhancePrice.battlePoints;

    // The bonus is found by enhancement level, then by hero level as text, and is 1 where there is
    // none. A factor of 1.5 turns 200 health into 300; crit chance and weight are not scaled.
    const auto* factors = hero.EnhanceLevel >= 1 ? _heroesLib->enhanceBonuses.find(hero.EnhanceLevel) : nullptr;
    const double factor = factors ? factors->get(std::to_string(hero.Level), 1) : 1;
    const auto grade = hero.Level < kFirstGradeLevel ? params.toGradeLevel() : heroTemplate.levels[hero.Level];
    hero.BaseMaxHealth = factor * grade->hp;
    hero.BaseDamage = factor * grade->d;
    hero.BaseCritChance = grade->crit;
    hero.BaseWeight = grade->weight;
    hero.DamageScatter = params.d_scatter_coef;
    hero.BaseCritDamage = params.crit_k;
    hero.BaseInitiative = params.pr;

    hero.ExpToCurrentLvl = heroTemplate.levels[hero.Level]->exp;
    // At the maximum level there is no next entry to read, so ExpToNextLvl stays 0 and
    // UpgradePrice stays null. Below it, the template needs an entry for the following level.
    if (hero.Level < hero.maxLevel) {
        const Ptr<GOHeroTemplateGradeLevel>& next = heroTemplate.levels[hero.Level + 1];
        hero.ExpToNextLvl = next->exp;
        hero.UpgradePrice = next->price;
    }
}

void GOHeroFactory::loadHeroGear(GOHero& hero, const GearInfo& gearInfo) const {
    hero.Gear = gearInfo.gearData;
    hero.Gems = gearInfo.gemsData;
    hero.Skillbooks = gearInfo.skillBooksData;
    hero.Paint = gearInfo.paintData;
    // The price of the next gear level, not of the present one.
    hero.UpgradeGearPrice = _heroesLib->getFusePrice(hero.GearLevel + 1, hero.Rarity);
}

GOHeroFactory::GearBonuses GOHeroFactory::sumGearBonuses(const GOHero& hero) const {
    GearBonuses bonuses;
    // Gear level 0 brings no bonus. From 1 on, the hero's own gear tier is added to that of the
    // worn items.
    if (hero.GearLevel != 0) {
        bonuses.gear.add(tierOf(*_heroGearLibrary, hero.HeroName, hero.GearLevel));
    }
    for (const Ptr<GearData>& item : hero.Gear.filter(isWorn)) {
        bonuses.gear.add(tierOf(*_gearLibrary, item->item_id, item->tier));
    }
    for (const Ptr<GearData>& gem : hero.Gems.filter(isWorn)) {
        bonuses.gems.add(tierOf(*_gearLibrary, gem->item_id, gem->tier));
    }
    // The formulas read crit from gear alone. Clearing it here lets gems that carry nothing but
    // crit pass as no bonus in weightOf.
    bonuses.gems.crit = 0;
    return bonuses;
}

List<GOHeroFactory::Abilities> GOHeroFactory::bookSkills(const Ptr<GOHero>& hero) const {
    List<Abilities> skills;
    for (const Ptr<GearWrapper>& book : _gearModel->wrapHeroSkillBooks(hero)) {
        // An empty id or a missing tier teaches nothing and is passed over.
        if (const Ptr<TierData> tier = book->id.empty() ? nullptr : book->templateTier()) {
            skills.push_back(tier->skill);
        }
    }
    return skills;
}

/// Only the first slot counts for the weight.
Ptr<BookParams> GOHeroFactory::firstBookParams(const GOHero& hero) const {
    if (hero.Skillbooks.empty() || !isWorn(hero.Skillbooks[0])) {
        return nullptr;
    }
    const Ptr<TierData> tier = tierOf(*_gearLibrary, hero.Skillbooks[0]->item_id, hero.Skillbooks[0]->tier);
    return tier ? tier->w_params : nullptr;
}

/// Takes the hero before the bonuses are applied to it.
double GOHeroFactory::weightOf(const GOHero& hero, const GOHeroTemplate& heroTemplate,
                               const GearBonuses& bonuses) const {
    const Ptr<BookParams> wornBook = firstBookParams(hero);
    // A hero with no book, bonus or enhancement keeps the weight written in its template.
    if (!wornBook && bonuses == GearBonuses() && hero.EnhanceLevel < 1) {
        return hero.BaseWeight;
    }
    const Ptr<BookParams> book = wornBook ? wornBook : make<BookParams>();
    const GOHeroTemplateParams& own = *heroTemplate.parameters;
    // Each root is used twice, on the base value and on the boosted result, so the base is
    // weighted by the full coefficient and flat gear by its root. With a product of 4, a base of
    // 100 and gear of 50, and the other factors neutral, health is 2 * (100 * 2 + 50) = 500.
    const double healthScale = std::sqrt(own.w_coef_hp * book->w_coef_hp);
    const double damageScale = std::sqrt(own.w_coef_d * book->w_coef_d);
    // Divides both health and damage, so their bases together are divided by the whole
    // coefficient. 0 counts as 1, which avoids a division by zero.
    const double abilityScale = std::sqrt(own.w_coef_a != 0 ? own.w_coef_a : 1);

    const double health = healthScale * bonuses.health(hero.BaseMaxHealth * healthScale / abilityScale);
    const double damage = damageScale * bonuses.damage(hero.BaseDamage * damageScale / abilityScale);
    // The last factor is the average gain from crits: a chance of 0.2 at double damage gives 0.2 *
    // (2 - 1) + 1 = 1.2.
    const double crit = own.w_coef_crit * book->w_coef_crit *
                        ((hero.BaseCritChance + bonuses.gear.crit) * (hero.BaseCritDamage - 1) + 1);
    // With both coefficients at 0, an initiative of 1 gives 1 and an initiative of 15 gives 14 *
    // 0.5 / 14 + 1 = 1.5.
    const double initiative = (own.w_coef_pr + book->w_coef_pr + hero.BaseInitiative - 1) * 0.5 / kInitiativeSpan + 1;
    const double divisor = _heroesLib->defaultParams->w_const;
    return health * damage * crit * initiative / (divisor > 0 ? divisor : 1);
}

// Only what a book taught is taken back: a base ability of the same name stays, or taking a book off would cost the
// hero an ability of its own and leave it the book's.
void GOHeroFactory::removeExtraAbility(const Ptr<GOHero>& hero) {
    // Covers each book that the gear model reports for the hero, so it has to run while the book
    // to be taken off is still among them.
    for (const Abilities& skills : bookSkills(hero)) {
        for (const std::string& name : skills.keys()) {
            // Removes one entry for each book that teaches the name, matching the one that getHero
            // added for it.
            const int index = hero->HeroAbilities.findIndex([&](const Ptr<GOHeroAbility>& ability) {
                return ability->IsExtraAbility && ability->AbilityName == name;
            });
            if (index >= 0) {
                hero->HeroAbilities.removeAt(index);
            }
        }
    }
}

} // namespace tw
