#pragma once

namespace tw {

void installBoosterComponents();
void installHeroTaskComponents();

} // namespace tw
