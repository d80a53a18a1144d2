#include "gallery/Gallery.h"
#include "game/data/rewards/BoosterWrapper.h"
#include "game/data/rewards/IBoosterScreenModel.h"
#include "game/heroes/development/boosters/BoosterScreenPresenterHelper.h"

namespace tw {
namespace {

void openBooster(StandInTest& test, const std::string& id) {
    test.standin().editPlayer({{"inventory", {{"by_type", {{"booster", {{id, 1}}}}}}}});
    BoosterScreenPresenterHelper::showBoosterItems({service<IBoosterScreenModel>()->getBoosterWrapper(id)}, {});
}

} // namespace

// Mid-opening: the chest has opened and the first hero stands on its stand with its card.
GALLERY(BoosterScreen) {
    openBooster(*this, "chest_brass");
    waitForInterface();
    runSeconds(1.5f);
    tap("_continueButton");
    runSeconds(2);
    tap("_continueButton");
    runSeconds(1.5f);
}

GALLERY_VARIANT(BoosterScreen, Chest) {
    openBooster(*this, "chest_driftwood");
    waitForInterface();
    runSeconds(1.5f);
}

GALLERY_VARIANT(BoosterScreen, Avatar) {
    openBooster(*this, "chest_figurehead");
    waitForInterface();
    runSeconds(1.5f);
    tap("_continueButton");
    runSeconds(1.6f);
}

// The hero card event, its cards fanned out and the count running.
GALLERY_VARIANT(BoosterScreen, CardEvent) {
    BoosterScreenPresenterHelper::openCardBooster({"pip", "nalu", "marlow"}, 5);
    waitForInterface();
    tap("_continueButton");
    runSeconds(2.5f);
}

} // namespace tw
