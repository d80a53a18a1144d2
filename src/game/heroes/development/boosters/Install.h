#pragma once

namespace tw {

void installBoosterComponents();
void installHeroTaskComponents();
void installDisassemblyComponents();

} // namespace tw
