// Temporary bodies for features that built code already calls but that are not built yet. This is the only place for
// one; each goes when its feature lands.

#include "app/pending.h"

namespace tw {

void PendingServices::registerServices([[maybe_unused]] IIoC& ioc) {}

} // namespace tw
