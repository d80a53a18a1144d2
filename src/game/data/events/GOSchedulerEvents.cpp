/*
 * Lists the scheduler's status values and the fields of the record that holds its events.
 */
#include "game/data/events/GOSchedulerEvents.h"

#include "base/Fields.h"
#include "game/data/events/Coupling.h"
#include "game/data/events/GOFactionEvent.h"

namespace tw {

TW_ENUM_VALUES(SchedulerStatus, none, active, complete, sleep, run, expire);
TW_FIELDS(GOSchedulerEvents, coupling, faction);

} // namespace tw
