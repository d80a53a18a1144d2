#include "gallery/Gallery.h"
#include "game/core/ioc/TheGame.h"
#include "game/events/windows/EventPresenters.h"

namespace tw {

GALLERY(FactionEventWindow) {
    Gallery::fetchStoreProducts();
    IoCHelper::instantiate<FactionEventPresenter>();
    waitForInterface();
    runSeconds(2);
}

GALLERY_VARIANT(FactionEventWindow, SecondStage) {
    Gallery::fetchStoreProducts();
    IoCHelper::instantiate<FactionEventPresenter>();
    waitForInterface();
    tap(tabOf("FactionEventWindow", "dialog/faction_event/stage_2/title"));
    runSeconds(2);
}

} // namespace tw
