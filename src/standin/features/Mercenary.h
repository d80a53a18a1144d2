#pragma once

#include "standin/rules/Call.h"

namespace tw::standin {

/// Ends the running mercenary event: the rented heroes come home, and what rivals paid for them waits as a reward.
void finishMercenaryEvent(Call& call);

} // namespace tw::standin
