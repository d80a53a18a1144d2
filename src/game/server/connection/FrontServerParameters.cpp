/*
 * Names the record's fields for the macros of `base/Fields.h`.
 */
#include "game/server/connection/FrontServerParameters.h"

#include "base/Fields.h"

namespace tw {

TW_FIELDS(FrontServerParameters, id, port, host);

} // namespace tw
