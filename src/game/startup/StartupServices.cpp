#include "game/startup/StartupServices.h"

#include "engine/scene/ComponentClasses.h"
#include "game/startup/lifecycle/ApplicationBehaviour.h"
#include "game/startup/resources/AssetsCatalogue.h"
#include "game/startup/resources/BundleAnimatorLoader.h"
#include "game/startup/resources/ResourceManager.h"
#include "game/startup/resources/ResourceManagerHost.h"

namespace tw {

void StartupServices::registerServices(IIoC& ioc) {
    ioc.registerClass<IApplicationBehaviour, ApplicationBehaviour>();
    ioc.registerClass<IResourceManager, ResourceManager>();
    ioc.registerClass<IAssetsCatalogue, AssetsCatalogue>();
}

void installStartupComponents() {
    ComponentClasses::add<ResourceManagerHost, BundleAnimatorLoader>();
}

} // namespace tw
