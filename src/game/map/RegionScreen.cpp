#include "game/map/RegionScreen.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/lifecycle/IGameController.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/model/IGameModel.h"
#include "game/data/player/GlobalFlags.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IScreenManager.h"
#include "game/gui/core/SimpleWarningWindow.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/map/scene/MapSceneObject.h"
#include "game/map/scene/ObjectsPool.h"
#include "game/map/windows/RegionCompleteWaiter.h"
#include "game/profile/levelup/LevelUpWindowWaiter.h"
#include "game/server/Quern.h"
#include "game/ships/ShipBattle.h"
#include "game/store/offers/PromotionWaiters.h"
#include "game/store/vip/VIPStatusLevelUpWindow.h"

namespace tw {
namespace {

template <class Waiter>
Ptr<IDisposable> startWaiter() {
    const Ptr<Waiter> waiter = IoCHelper::instantiate<Waiter>();
    waiter->init();
    return waiter;
}

} // namespace

TW_FIELDS(RegionScreen, isTutorialRegion);

UIMode RegionScreen::uiMode() const {
    return isTutorialRegion ? UIMode::Labels_Panels_Tutorial
                            : UIMode::Labels_Panels | UIMode::Offers | UIMode::Global_Buttons;
}

void RegionScreen::whenCreated() {
    GUIScreen::whenCreated();
    _whileShown = {
        service<IEventDispatcher>()->addEventListener(GlobalEventsName::MissionLoaded,
                                                      bind(this, &RegionScreen::regionReady)),
        startWaiter<RegionCompleteWaiter>(),
        startWaiter<LevelUpWindowWaiter>(),
        startWaiter<VIPStatusLevelUpWindowWaiter>(),
        startWaiter<OfferChestWatcher>(),
        startWaiter<SubscribtionPromoWaiter>(),
    };
    sceneObjects = SceneObject::findAllOfType<MapSceneObject>();
    sceneObjectsPool = SceneObject::findAllOfType<ObjectsPool>();
}

void RegionScreen::whenDestroyed() {
    for (const Ptr<IDisposable>& held : std::exchange(_whileShown, {})) {
        held->Dispose();
    }
    GUIScreen::whenDestroyed();
}

void RegionScreen::regionReady() {
    _isRegionReady = true;
    TryReady();
}

void RegionScreen::interact(const std::string& objectName) {
    const Ref<MapSceneObject> found =
        sceneObjects.find([&](const Ref<MapSceneObject>& it) { return it && it->object()->name() == objectName; });
    if (found) {
        found->click();
    } else {
        service<ILog>()->LogErrorFormat("RegionScreen", "no scene object with name '{0}' in interact()", objectName);
    }
}

void RegionScreen::tstVipCollectionLevelUp() {
    service<IGUIManager>()->loadWindow<VIPStatusLevelUpWindow>()->show({GOVIPStatusType::Collection});
}

void RegionScreen::tstVipPaymentLevelUp() {
    service<IGUIManager>()->loadWindow<VIPStatusLevelUpWindow>()->show({GOVIPStatusType::Payment});
}

void RegionScreen::onBackButton() {
    MessageBoxWindow::Params question;
    question.descriptionLocale = "dialog/message/description/exit_confirm";
    question.okButtonLocale = "dialog/general/button/yes";
    question.cancelButtonLocale = "dialog/general/button/no";
    question.buttonType = MessageBoxWindow::ButtonsType::OkCancel;
    question.titleType = MessageBoxWindow::TitleType::none;
    SimpleWarningWindow::show(question, [] { service<IGameController>()->quit(); });
}

TW_TABLE(GlobalMapScreen) {}

UIMode GlobalMapScreen::uiMode() const {
    return UIMode::Labels_Panels_Tutorial | UIMode::Offers | UIMode::Global_Buttons;
}

void GlobalMapScreen::setOpenedRegionCount(int count) {
    if (const auto mist = SceneUtils::objectByName<MeshRenderer>("sc_global_captains_cabin_map_mesh")) {
        mist->material()->setFloat("_MaskPosition", static_cast<float>(count - 1));
    }
}

TW_TABLE(LandRegionScreen) {}

TW_FIELDS(GlobalMapButton, _caption, _icon);

void GlobalMapButton::whenStarted() {
    _gui->onAfterScreenOpened += bind(this, &GlobalMapButton::changeButton);
    changeButton();
}

// No flag of a missed change: the caption is worked out afresh whenever the bar shows again, which costs as little.
// The handler on the interface manager goes with this component.
void GlobalMapButton::whenEnabled() {
    if (_gui.safeInstance()) {
        changeButton();
    }
}

void GlobalMapButton::changeButton() {
    if (!isActiveAndEnabled()) {
        return;
    }
    const List<std::string> screens = _gui->screenNamesStack();
    const bool toRegion = _gui->currentScreen().as<ShipBattle>() && screens.count() > 1 &&
                          ScreenNames::isMission(screens[screens.count() - 2]);
    // The icon marks the way to the global map; the button keeps a picture of its own for the way back to a region.
    object()->getOrAddComponent<GUILocalized>()->translate(toRegion ? "region" : "global", _caption);
    _icon->object()->setActive(!toRegion);
}

TW_TABLE(Region0TempFix) {}

// No scene of ours places it: our tutorial is played in the first region, which stays a region of the story after it
// ends, so its scene must not send the player away. It serves a scene made for the tutorial alone. Our scene map has
// one global map screen, the same before and after the tutorial, so that is where the player is sent.
void Region0TempFix::whenStarted() {
    if (service<IGameModel>()->getGlobalFlag(GlobalFlags::tutorial_finished)) {
        Quern::SendErrorToQuern("Open Region 0");
        service<IGUIManager>()->openScreen<GlobalMapScreen>();
    }
}

} // namespace tw
