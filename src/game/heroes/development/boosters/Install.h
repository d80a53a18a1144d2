/*
 * Declares the functions that register component classes by feature group.
 */
#pragma once

namespace tw {

void installBoosterComponents();
void installHeroTaskComponents();
void installDisassemblyComponents();
void installMercenaryComponents();

} // namespace tw
