#pragma once

// The static data of gear items and of the heroes' gear levels.

#include "base/Json.h"
#include "game/data/heroes/GearData.h"
#include "game/data/heroes/HeroEnums.h"

namespace tw {

struct GOHeroTemplateAbility;
struct RecompenseHelper;

struct ItemAttribute : Record {
    enum class Param { d, hp, crit };
    enum class AttributeType { none, percent };

    Param param = Param::d;
    double value = 0;
    AttributeType type = AttributeType::none;

    TW_RECORD(ItemAttribute);
};
TW_ENUM(ItemAttribute::Param);
TW_ENUM(ItemAttribute::AttributeType);

/// How a skill book's tier changes the weight of each parameter.
struct BookParams : Record {
    double w_coef_hp = 1;
    double w_coef_d = 1;
    double w_coef_crit = 1;
    double w_coef_pr = 0;

    TW_RECORD(BookParams);
};

/// One ingredient of a recipe.
struct GearDataWithCount : GearData {
    int count = 0;

    TW_RECORD(GearDataWithCount, GearData);
};

/// One tier of a gear item, or one gear level of a hero.
struct TierData : Record {
    struct Craft : Record {
        Ptr<RecompenseHelper> price;
        List<Json> recipe; ///< each [item id, tier, count]

        /// The recipe as records, built once. Throws for an ingredient that does not read.
        const List<Ptr<GearDataWithCount>>& reciped() const;

        TW_RECORD(Craft);

    private:
        mutable std::optional<List<Ptr<GearDataWithCount>>> _recipedCached;
    };

    List<Ptr<ItemAttribute>> attributes;
    StringMap<Ptr<GOHeroTemplateAbility>> skill; ///< by ability name
    Ptr<BookParams> w_params = make<BookParams>();
    List<Ptr<GearData>> slots;
    Ptr<Craft> craft;
    Ptr<RecompenseHelper> price;
    Ptr<RecompenseHelper> full_price;
    Ptr<RecompenseHelper> destroy_price;
    Ptr<RecompenseHelper> extract_price;

    TW_RECORD(TierData);
};

struct GearTemplate : Record {
    GOInventoryType type = GOInventoryType::gear_item;
    GOHeroFaction faction = GOHeroFaction::tidewell;
    StringMap<Ptr<TierData>> tier; ///< by tier number as text
    bool isMetall = false;

    TW_RECORD(GearTemplate);
};

struct HeroGearTemplate : Record {
    StringMap<Ptr<TierData>> tier; ///< by gear level as text

    TW_RECORD(HeroGearTemplate);
};

} // namespace tw
