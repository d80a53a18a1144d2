/*
 * Gives the field names of the settings records for prices, disassembly, recolouring, stamina,
 * enhancement, factions and the client.
 */
#include "game/data/heroes/HeroSettings.h"

#include "base/Fields.h"
#include "game/data/requirements/Requirement.h"

namespace tw {

TW_FIELDS(Price, data);
TW_FIELDS(GOHeroDevourTemplate, min_collection_size, warning_count);
TW_FIELDS(RecolorParamRarity, count);
TW_FIELDS(RecolorParam, common, uncommon, rare, legendary, epic);
TW_FIELDS(Stamina, maximum, restore_time, free_time_left, min_price, max_price, battle_cost, hero_min_weight,
          hero_w_shrink_coef, hero_w_increases_coef);
// `price` starts as an empty table, not as an empty pointer.
TW_FIELDS(Enhance, reqs, coef_by_level, price);
TW_FIELDS(FactionsCatalogue, dir, list);
TW_FIELDS(ClientConfig, minCoef, maxCoef);

} // namespace tw
