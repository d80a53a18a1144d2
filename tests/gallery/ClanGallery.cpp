#include "gallery/Gallery.h"
#include "game/clan/windows/ClanPresenter.h"
#include "game/core/ioc/TheGame.h"

namespace tw {

GALLERY(ClanWindow) {
    IoCHelper::instantiate<ClanPresenter>()->showClan();
}

} // namespace tw
