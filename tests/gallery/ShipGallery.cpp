#include "base/Text.h"
#include "engine/ui/RectTransform.h"
#include "gallery/Gallery.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/ships/GOTechTree.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/notifications/toasts/AutobotNotificationQueueItem.h"
#include "game/notifications/toasts/NotificationQueueItem.h"
#include "game/notifications/toasts/NotificationQueueProvider.h"
#include "game/server/IServerTime.h"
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

/// A step of the longest that a cabin takes, half a day, a minute after it began: the longest time its ring shows.
GALLERY_VARIANT(ShipUpgradeWindow, Building) {
    constexpr int kLongestStepLeft = 12 * 3600 - 60;
    const auto step = make<GOBuffInWork>();
    step->name = "ship_hp_buff";
    step->activate_time = static_cast<int>(service<IServerTime>()->nowTimestamp()) + kLongestStepLeft;
    service<IPlayerState>()->state()->tech_tree->updating_buff = step;
    openCabin("ship_hp_buff");
    runSeconds(1);
    // To the minute: "11h" alone would read as the step's whole length, or round to "12h".
    EXPECT_TRUE(text::contains(textAt("ShipUpgradeWindow/upgradeTimer/_text"), "\n"));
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
