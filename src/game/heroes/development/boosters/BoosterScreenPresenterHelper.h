#pragma once

#include "base/Delegate.h"
#include "base/List.h"

namespace tw {

struct BoosterWrapper;

namespace BoosterScreenPresenterHelper {

/// Presents the opened boosters one after another. `onDone` may be empty.
void showBoosterItems(List<Ptr<BoosterWrapper>> boosters, Action<> onDone);

} // namespace BoosterScreenPresenterHelper
} // namespace tw
