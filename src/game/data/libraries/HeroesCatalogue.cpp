/*
 * Lists the fields of the records that the heroes' catalogue and client files fill.
 */
#include "game/data/libraries/HeroesCatalogue.h"

#include "base/Fields.h"

namespace tw {

TW_FIELDS(GearConfig, price, paint);
TW_FIELDS(HeroesCatalogue, dir, list, default_params, devour, stamina, enhance, gear);
TW_FIELDS(HeroesClient, client);

} // namespace tw
