#include "engine/ui/RectTransform.h"
#include "gallery/Gallery.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/notifications/toasts/AutobotNotificationQueueItem.h"
#include "game/notifications/toasts/NotificationQueueItem.h"
#include "game/notifications/toasts/NotificationQueueProvider.h"
#include "game/ships/TechTreeScreen.h"
#include "game/ships/techtree/windows/TechTreePresenter.h"

namespace tw {
namespace {

using ToastType = NotificationQueueItemData::Type;

void openCabin(const std::string& buff) {
    IoCHelper::instantiate<TechTreePresenter>()->updateUpgradeWindow(buff, service<IPlayerState>()->state()->tech_tree,
                                                                     false);
}

} // namespace

GALLERY(TechTreeScreen) {
    TechTreeScreen::openPlayerShip();
    runSeconds(2);
}

GALLERY(ShipInfoWindow) {
    TechTreeScreen::openPlayerShip();
    runSeconds(2);
}

GALLERY(ShipUpgradeWindow) {
    openCabin("ship_hp_buff");
}

GALLERY_VARIANT(ShipUpgradeWindow, Locked) {
    openCabin("ship_gold_buff");
}

GALLERY_VARIANT(ShipUpgradeWindow, Full) {
    openCabin("ship_dmg_buff");
}

/// A stack of general toasts on the right, and an auto-battle toast at the top.
GALLERY(NotificationQueueItem) {
    putPanelsAway();
    const Ref<NotificationQueueProvider> provider = NotificationQueueProvider::instance();
    const NotificationQueueItemData toasts[] = {
        {.type = ToastType::Quest, .id = "dq_open_chests", .doneCount = 1, .count = 2},
        {.type = ToastType::ClanInviteReceive, .id = "gulls"},
        {.type = ToastType::FactionEventStart, .id = "spanish"},
        {.type = ToastType::TechTreeBuffUpdated, .id = "check"},
    };
    for (const NotificationQueueItemData& data : toasts) {
        service<IGUILoader>()->loadWidget<NotificationQueueItem>(provider->GeneralQueue())->Show(data);
        runFrames(2);
    }
    service<IGUILoader>()
        ->loadWidget<AutobotNotificationQueueItem>(provider->AutobotQueue())
        ->Show({.type = ToastType::AutobotHasNoStamina, .id = "stamina_lose"});
    runSeconds(0.5f);
}

} // namespace tw
