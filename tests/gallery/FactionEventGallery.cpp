#include "gallery/Gallery.h"
#include "game/core/ioc/TheGame.h"
#include "game/events/windows/EventPresenters.h"

namespace tw {

GALLERY(FactionEventWindow) {
    IoCHelper::instantiate<FactionEventPresenter>();
    waitForInterface();
    runSeconds(2);
}

GALLERY_VARIANT(FactionEventWindow, SecondStage) {
    IoCHelper::instantiate<FactionEventPresenter>();
    waitForInterface();
    tap("FactionEventWindow/_tabPanel/Stage 2");
    runSeconds(2);
}

} // namespace tw
