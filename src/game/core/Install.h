#pragma once

namespace tw {

/// Makes the per-frame drivers, `HomeThreadHelper` and `GameSchedulerHelper`, known to templates and scenes.
void installCoreComponents();

} // namespace tw
