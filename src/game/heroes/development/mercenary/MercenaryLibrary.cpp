/*
 * Loads the mercenary market's settings from disk into records whose fields are listed here by
 * name, and keeps the result for as long as the library lives.
 */
#include "game/heroes/development/mercenary/MercenaryLibrary.h"

#include "game/core/storage/ISimpleStorage.h"

namespace tw {

TW_FIELDS(MarketLibInfo, hero_reqs, collection_min);
TW_FIELDS(MercCoef, hire_1, hire_2, hire_3);
TW_FIELDS(MercenaryTemplate, markets, subscription_time, merc_lifetime, holder_coef_range, reward_coef, merc_coefs,
          req_level);

MercenaryLibrary::MercenaryLibrary(Ptr<ISimpleDiskStorage> storage)
    : _mercTemplate(storage->readObject<MercenaryTemplate>("mercenary.json")) {}

} // namespace tw
