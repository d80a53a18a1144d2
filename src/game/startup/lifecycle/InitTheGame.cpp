/*
 * Starts the controller, the statistics and the outside SDKs, and loads and renews the scene of
 * lasting objects. The start-up steps run in a fixed order, with the controller first and the
 * statistics project chosen before the statistics helper starts. Renewing the canvas is a step of
 * its own because Bootstrap asks for it at each new run.
 */
#include "game/startup/lifecycle/InitTheGame.h"

#include "engine/assets/Templates.h"
#include "engine/scene/Scene.h"
#include "game/core/settings/ISettings.h"
#include "game/gui/core/IScreenManager.h"
#include "game/platform/AdvertiseInitialization.h"
#include "game/platform/AppsFlyerTidewell.h"
#include "game/platform/InitStatHelper.h"
#include "game/platform/PartnerHelper.h"
#include "game/platform/SdkInitialization.h"
#include "game/platform/stat/IStat.h"
#include "game/startup/GameController.h"

namespace tw {
namespace {

constexpr char kPermanentScene[] = "PermanentObjects";
constexpr char kGlobalObjects[] = "Global_Gameobjects";

} // namespace

void InitTheGame::init() {
    // The controller's constructor only takes its services; its subscriptions start here, before anything can reach
    // it, instead of on whichever first lookup happens to make it.
    service<IGameController>().as<GameController>()->init();
    const Ptr<ISettings> settings = service<ISettings>();
    const auto& configurations = settings->serverConfigurations()->configurations;
    // The configuration name in the settings must be a key of the configurations, as nothing here
    // handles a missing one.
    service<IStat>()->setProject(configurations.at(settings->serverConfigurationName())->statProjectName);
    InitStatHelper::init();
    AdvertiseInitialization::init();
    const Ptr<IAppsFlyerTidewell> attribution = service<IAppsFlyerTidewell>();
    PartnerHelper::addNewPartner(attribution);
    attribution->init();
    FacebookInitialization::init();
    service<IScreenManager>()->pushScreen(GameController::BootstrapScreen);
    FirebaseInitialization::init();
    EngineAnalyticsInitialization::init();
}

void PermanentObjects::init() {
    Scenes::loadNow(kPermanentScene);
}

void PermanentObjects::refreshGlobalGameobjects() {
    // Does nothing when no active object has this name.
    if (const Ref<SceneObject> used = SceneObject::findActive(kGlobalObjects)) {
        // Read before the object is destroyed, since the copy has to hang under the same parent.
        const Ref<SceneObject> root = used->parent();
        used->destroyNow();
        // The name is set explicitly because the next refresh finds the object by it. The old one
        // is destroyed at once, so the two never stand side by side under one name.
        Templates::instantiate(kGlobalObjects, root)->setName(kGlobalObjects);
    }
}

} // namespace tw
