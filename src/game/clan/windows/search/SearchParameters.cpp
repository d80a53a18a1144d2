/*
 * Declares the two fields that the stored search record carries.
 */
#include "game/clan/windows/search/SearchParameters.h"

#include "base/Fields.h"

namespace tw {

TW_FIELDS(LastLadderRegion, region, lastClanAvailable);

} // namespace tw
