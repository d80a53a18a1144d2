/*
 * Names the three depth-of-field values in the field table.
 */
#include "game/graphics/effects/BlurSettings.h"

#include "base/Fields.h"

namespace tw {

TW_FIELDS(BlurSettings, farStart, farEnd, farMaxCoC);

} // namespace tw
