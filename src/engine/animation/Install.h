#pragma once

namespace tw {

void installAnimation();

} // namespace tw
