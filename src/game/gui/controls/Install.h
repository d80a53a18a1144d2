#pragma once

namespace tw {

/// Lists the controls' components and state behaviours for content to name.
void installControls();

} // namespace tw
