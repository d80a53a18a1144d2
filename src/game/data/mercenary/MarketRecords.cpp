/*
 * Lists the fields of the mercenary window records and the values of their enums for the base
 * macros. The records that hold a hero point to GOHero or PlayerHero, which the header only
 * forward-declares, so both definitions are included here.
 */
#include "game/data/mercenary/MarketRecords.h"

#include "base/Fields.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/PlayerHero.h"

namespace tw {

TW_ENUM_VALUES(MarketType, none, sell, market, clan, heroes);
TW_ENUM_VALUES(MarketStatus, none, open, show, locked, limit_reached, no_mercenaries, mercenaries_send_nobody);
// Unlike the other enums here, whose first value is 0, this one starts at -1, so cost is 0 and
// weight is 1.
TW_ENUM_VALUES(MarketSort, none, cost, weight);
TW_ENUM_VALUES(MercResultStatus, none, send_to_srv, success);
TW_ENUM_VALUES(MercError, wrongPrice, noneBattles);
TW_FIELDS(MarketItemGO, id, type, fromHeroCollection, toHeroCollection, minHeroCollection, myHeroCollection, rentLimit,
          minMarketWeight, status);
TW_FIELDS(MarketHeroGO, price, hero, name, battles_left);
TW_FIELDS(MarketShortKey, holderId, heroId, weight, price, level);
TW_FIELDS(MarketFilter, marketId, factions, rarity, minWeight, minLevel, maxPrice);
TW_FIELDS(HireHeroGO, id, eventId, holderId, heroId, hero);
TW_FIELDS(RentHeroGO, minPrice, maxPrice, currentPrice, fairPrice, winPrice, hero, currentFight, maxFight);
TW_FIELDS(MercEndPersonGO, id, fights, gold);
TW_FIELDS(MercEndHeroGO, hero, allFights, leftFights, gold, persons);

} // namespace tw
