/*
 * Lists the names of the `Quality` levels, from lowest to highest.
 */
#include "game/graphics/Quality.h"

#include "base/Fields.h"

namespace tw {

TW_ENUM_VALUES(Quality, Low, Medium, High, Ultra);

} // namespace tw
