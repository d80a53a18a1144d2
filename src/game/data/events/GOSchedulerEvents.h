#pragma once

#include "base/Record.h"

namespace tw {

struct Coupling;
struct GOFactionEvent;

enum class SchedulerStatus { none, active, complete, sleep, run, expire };
TW_ENUM(SchedulerStatus);

/// The timed events that the server's scheduler runs.
struct GOSchedulerEvents : Record {
    Ptr<Coupling> coupling;
    Ptr<GOFactionEvent> faction;

    TW_RECORD(GOSchedulerEvents);
};

} // namespace tw
