#pragma once

namespace tw {

void installNavigation();

} // namespace tw
