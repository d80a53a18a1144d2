#pragma once

#include "base/Delegate.h"
#include "base/List.h"
#include "base/Weak.h"

namespace tw {

class SceneObject;
struct BoosterWrapper;

namespace BoosterScreenPresenterHelper {

/// Presents the opened boosters one after another. `onDone` may be empty.
void showBoosterItems(List<Ptr<BoosterWrapper>> boosters, Action<> onDone);
/// The booster screen for a hero card reward: the hero ids of its card faces, and the number of cards won.
void openCardBooster(List<std::string> heroCards, int countRes);
/// Shows them as item bags, one after another over `parent`.
void openGearBooster(List<Ptr<BoosterWrapper>> boosters, const Ref<SceneObject>& parent, Action<> onDone);

} // namespace BoosterScreenPresenterHelper
} // namespace tw
