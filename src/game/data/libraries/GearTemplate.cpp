/*
 * Lists the fields of the gear records and converts a tier's raw recipe into typed ingredients on
 * first use.
 */
#include "game/data/libraries/GearTemplate.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "game/data/heroes/GOHeroTemplate.h"
#include "game/data/rewards/RecompenseHelper.h"

namespace tw {

TW_ENUM_VALUES(ItemAttribute::Param, d, hp, crit);
TW_ENUM_VALUES(ItemAttribute::AttributeType, none, percent);
TW_FIELDS(ItemAttribute, param, value, type);
TW_FIELDS(BookParams, w_coef_hp, w_coef_d, w_coef_crit, w_coef_pr);
TW_FIELDS(GearDataWithCount, count);
TW_FIELDS(TierData::Craft, price, recipe);
TW_FIELDS(TierData, attributes, skill, w_params, slots, craft, price, full_price, destroy_price, extract_price);
TW_FIELDS(GearTemplate, type, faction, tier, isMetall);
TW_FIELDS(HeroGearTemplate, tier);

// Later calls return the same list, so a change to `recipe` after the first successful call is not
// seen. The reference belongs to this `Craft` and must not outlive it.
const List<Ptr<GearDataWithCount>>& TierData::Craft::reciped() const {
    if (!_recipedCached) {
        // Kept only when whole: half a recipe would make the item look cheaper than it is.
        _recipedCached = recipe.map([](const Json& entry) {
            // The entry ["iron", "2", "5"] becomes item "iron", tier 2, count 5. If one entry
            // throws, the cache stays empty and the next call converts again.
            const auto ingredient = make<GearDataWithCount>();
            ingredient->item_id = entry[0].asString();
            ingredient->tier = text::parseInt(entry[1].asString());
            ingredient->count = text::parseInt(entry[2].asString());
            return ingredient;
        });
    }
    return *_recipedCached;
}

} // namespace tw
