#include "game/heroes/development/boosters/BoosterScreenPresenterHelper.h"

#include "engine/ui/Canvas.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/data/rewards/BoosterWrapper.h"
#include "game/data/rewards/RecompenseHandle.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/heroes/development/boosters/BoosterScreenPresenter.h"
#include "game/heroes/development/boosters/views/BoosterScreen.h"
#include "game/heroes/development/gear/views/GearBooster.h"

namespace tw::BoosterScreenPresenterHelper {
namespace {

bool holdsGear(const List<Ptr<BoosterWrapper>>& boosters) {
    return boosters.any([](const Ptr<BoosterWrapper>& booster) {
        if (!booster->isOpened || !booster->handle || !booster->handle->recompense) {
            return false;
        }
        const StringMap<int>& items = booster->handle->recompense->inventory;
        return std::any_of(items.begin(), items.end(), [](const auto& item) { return item.second >= 1; });
    });
}

Ref<SceneObject> gearBagParent() {
    if (const Ref<IGUIDialog> window = service<IGUIManager>()->currentWindow()) {
        return window->viewObject()->parent();
    }
    return GUICanvasGlobalContainer::globalCanvas()->object();
}

} // namespace

void showBoosterItems(List<Ptr<BoosterWrapper>> boosters, Action<> onDone) {
    if (boosters.empty()) {
        onDone.callIfSet();
        return;
    }
    if (holdsGear(boosters)) {
        openGearBooster(std::move(boosters), gearBagParent(), std::move(onDone));
        return;
    }
    // Not an empty condition: the booster screen opens in the environment that goes with the region or arena the
    // player is in (a beach, a fort's yard, a reef of wrecks), which the scene map picks by the current screen's one.
    service<IGUIManager>()->openScreen<BoosterScreen>(
        BoosterScreen::visualSceneName(), [boosters, onDone](Ref<BoosterScreen> screen) {
            if (onDone) {
                screen->onGone += onDone;
            }
            const auto presenter = IoCHelper::instantiate<BoosterScreenPresenter>(*screen->view());
            presenter->showBoosterItems(boosters);
        });
}

void openCardBooster(List<std::string> heroCards, int countRes) {
    // In the environment of where the player is, as `showBoosterItems` opens it.
    service<IGUIManager>()->openScreen<BoosterScreen>(
        BoosterScreen::visualSceneName(), [heroCards, countRes](Ref<BoosterScreen> screen) {
            const auto presenter = IoCHelper::instantiate<BoosterScreenPresenter>(*screen->view());
            presenter->showCardItems();
            screen->showCards(heroCards, countRes);
        });
}

void openGearBooster(List<Ptr<BoosterWrapper>> boosters, const Ref<SceneObject>& parent, Action<> onDone) {
    // Told once for the whole queue, which the bags then show one after another.
    if (!boosters.empty()) {
        service<ILog>()->Log(BoosterScreenPresenter::LogTag, "Open gear booster!");
    }
    GearBooster::openAll(std::move(boosters), parent, std::move(onDone));
}

} // namespace tw::BoosterScreenPresenterHelper
