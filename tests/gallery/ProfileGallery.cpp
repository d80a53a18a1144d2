#include "engine/ui/controls/ScrollRect.h"
#include "gallery/Gallery.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/rewards/IRecompenseAccruer.h"
#include "game/data/rewards/RecompenseHandle.h"
#include "game/gui/core/IGUIManager.h"
#include "game/profile/SettingsWindowPresenter.h"
#include "game/profile/levelup/LevelUpWindow.h"
#include "game/profile/settings/SettingsWindow.h"
#include "standin/features/Rewards.h"

namespace tw {

GALLERY(LevelUpWindow) {
    standin().act("test_gain",
                  [](standin::Call& call) { standin::grant(call, standin::Json::parse(R"([["exp", 2500]])")); });
    runUntil([] { return !service<IRecompenseAccruer>()->levelUpHandlers().empty(); });
    gui()->loadWindow<LevelUpWindow>()->show(service<IRecompenseAccruer>()->levelUpHandlers());
    runSeconds(1);
}

GALLERY(SettingsWindow) {
    IoCHelper::instantiate<SettingsWindowPresenter>();
}

GALLERY_VARIANT(SettingsWindow, Languages) {
    IoCHelper::instantiate<SettingsWindowPresenter>();
    waitForInterface();
    objectAt("SettingsWindow/List")->getComponent<ScrollRect>()->setVerticalNormalizedPosition(0.4f);
    runSeconds(0.1f);
    tap("_dropdownButton");
}

} // namespace tw
