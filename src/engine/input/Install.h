#pragma once

namespace tw {

/// Must come before `installUi`, whose events are made from this frame's touches.
void installInput();

} // namespace tw
