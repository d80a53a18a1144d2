#pragma once

#include "game/data/heroes/GOHeroTemplate.h"
#include "game/data/heroes/HeroSettings.h"

namespace tw {

/// The two ways to pay for a hero's next enhancement level; either may be missing.
struct EnhancePrice {
    Ptr<RecompenseHelper> premium;
    Ptr<RecompenseHelper> battlePoints;
};

/// The templates of all heroes and factions, with the settings that hold for every hero. It is empty until the first
/// `update`, which alone writes its fields.
class IHeroesLibrary : public virtual Object {
public:
    /// The largest `d`, `hp` and `crit` at any hero's last level, and the largest `pr`.
    Ptr<GOHeroTemplateParams> maximumParams = make<GOHeroTemplateParams>();
    Ptr<GOHeroTemplateParams> defaultParams = make<GOHeroTemplateParams>();
    Ptr<RecolorParam> paint = make<RecolorParam>();
    Ptr<GOHeroDevourTemplate> devour = make<GOHeroDevourTemplate>();
    StringMap<Ptr<GOHeroTemplate>> factionsParams;
    List<std::string> heroKeys; ///< in catalogue order

    StringMap<int> maxStamina;      ///< by rarity name
    int staminaPartRestoreTime = 0; ///< seconds to regain one battle's worth
    int staminaFreeRestoreTime = 0; ///< with this many seconds left, or fewer, a restore is free
    int minRestorePrice = 0;
    int maxRestorePrice = 0;
    int battleStaminaCost = 0;
    float hero_min_weight = 0;
    float hero_w_shrink_coef = 0;
    float hero_w_increases_coef = 0;

    /// By enhancement level, then by hero level as text: the factor on health and damage.
    OrderedMap<int, StringMap<float>> enhanceBonuses;
    /// The hero level that each enhancement level needs.
    OrderedMap<int, int> enhanceLevelRequirement;
    int maxEnhanceLevel = 0;
    int maxGearLevel = 0;

    float clientMinCoef = 0;
    float clientMaxCoef = 1;

    int heroesCount() const { return heroKeys.count(); }

    // These give empty pointers for whatever the data lacks.
    virtual Ptr<GOHeroTemplate> heroById(std::string_view id) const = 0;
    virtual Ptr<GOHeroTemplate> factionById(std::string_view name) const = 0;
    virtual Ptr<RecompenseHelper> getFusePrice(int gearLevel, GOHeroRarity rarity) const = 0;
    /// The price of going from `enhanceLevel` to the next.
    virtual EnhancePrice getEnhancePrice(int enhanceLevel, GOHeroRarity rarity) const = 0;

    /// Spends `exp`, the experience within the current level, on as many levels as it buys. A `maximumLevel` below 1
    /// stands for the hero's own. Throws for an unknown hero.
    virtual void calculateLevel(std::string_view heroName, int& level, int& exp, int maximumLevel = 0) const = 0;

    /// Reads everything anew. When the catalogue itself cannot be read, the old data stays.
    virtual void update() = 0;
};

} // namespace tw
