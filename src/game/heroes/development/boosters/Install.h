#pragma once

namespace tw {

void installBoosterComponents();

} // namespace tw
