/*
 * Lists the fields of the player document's mercenary records, which nest from the event, the
 * markets and the reward down to single heroes and their hirers.
 */
#include "game/data/mercenary/Mercenary.h"

#include "base/Fields.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/rewards/RecompenseHelper.h"

namespace tw {

TW_FIELDS(MercHeroInfo, market, hire_count, hero, price_range, battles_left, rent_price);
TW_FIELDS(MercHeroPerson, count, hire_reward);
TW_FIELDS(MarketInfo, list_to_rent);
TW_FIELDS(Mercenary, merc_info, markets);
TW_FIELDS(MercenaryEvent, id, started_at, expired_at, l10n_key, rent_limit, hire_limit, status, markets, rent_list,
          hired);
// The names must match the members exactly, including the server's spelling of comission.
TW_FIELDS(MercenaryReward, reward, event_id, hire_count, comission, reward_detail);

} // namespace tw
