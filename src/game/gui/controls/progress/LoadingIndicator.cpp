/*
 * Gives LoadingIndicator an empty field table, as it declares no fields.
 */
#include "game/gui/controls/progress/LoadingIndicator.h"

#include "base/Fields.h"

namespace tw {

TW_TABLE(LoadingIndicator) {}

} // namespace tw
