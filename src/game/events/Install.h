#pragma once

namespace tw {

/// The windows and widgets of the timed events.
void installEventComponents();

} // namespace tw
