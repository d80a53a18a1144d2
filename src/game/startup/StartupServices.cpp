/*
 * Ties the start-up interfaces to their implementations in the IoC container, and adds the
 * component classes of start-up to the ComponentClasses registry. The two functions share no
 * state: one fills the container it is given, the other works on a registry reached through static
 * calls.
 */
#include "game/startup/StartupServices.h"

#include "engine/scene/ComponentClasses.h"
#include "game/profile/dialogs/ClientTooOldWindow.h"
#include "game/profile/dialogs/GDPRWindow.h"
#include "game/profile/dialogs/RateUsWindow.h"
#include "game/startup/GameController.h"
#include "game/startup/SplashCover.h"
#include "game/startup/SplashScreen.h"
#include "game/startup/downloads/BulkDownload.h"
#include "game/startup/downloads/ResourceDownloader.h"
#include "game/startup/lifecycle/ApplicationBehaviour.h"
#include "game/startup/lifecycle/Bootstrap.h"
#include "game/startup/lifecycle/InitializationHelper.h"
#include "game/startup/resources/AssetsCatalogue.h"
#include "game/startup/resources/BundleAnimatorLoader.h"
#include "game/startup/resources/BundlePhase.h"
#include "game/startup/resources/BundlesDownloader.h"
#include "game/startup/resources/ResourceManager.h"
#include "game/startup/resources/ResourceManagerHost.h"

namespace tw {

void StartupServices::registerServices(IIoC& ioc) {
    ioc.registerClass<IApplicationBehaviour, ApplicationBehaviour>();
    ioc.registerClass<IResourceManager, ResourceManager>();
    ioc.registerClass<IAssetsCatalogue, AssetsCatalogue>();
    ioc.registerClass<IBundlesDownloader, BundlesDownloader>();
    // No interface stands before this one, so callers ask for the class itself, as
    // `service<BundlePhase>()` does in StartupRoutine.
    ioc.registerClass<BundlePhase>();
    ioc.registerClass<IResourceDownloader, ResourceDownloader>();
    // A smart factory lets the caller make the object when it needs it and end its life itself:
    // StartupRoutine::downloadData creates a bulk download, hooks its progress bar to it, and
    // disposes of it on leaving.
    ioc.registerSmartFactory<IBulkDownload, BulkDownload>();
    ioc.registerSmartFactory<IBulkDownloadTaskDownloader, BulkDownloadTaskDownloader>();
    ioc.registerClass<IGameController, GameController>();
}

void installStartupComponents() {
    ComponentClasses::add<ResourceManagerHost, BundleAnimatorLoader>();
    ComponentClasses::add<InitializationHelper, Bootstrap, PhoneUtilityInitializer, SplashScreen, SplashCover>();
    ComponentClasses::add<GDPRWindow, ClientTooOldWindow, RateUsWindow>();
}

} // namespace tw
