#pragma once

namespace tw {

void installTweens();

} // namespace tw
