/*
 * Supplies the empty field table of a component without data.
 */
#include "game/notifications/toasts/KeepClearOfToasts.h"

#include "base/Fields.h"

namespace tw {

TW_TABLE(KeepClearOfToasts) {}

} // namespace tw
