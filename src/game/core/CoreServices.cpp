/*
 * Fills the container with the game's basic services, pairing interfaces with the classes that
 * implement them. registerServices runs three helpers, for the platform, for dispatching and for
 * files, then adds the scene services and the log itself. The factories that need another service
 * ask the container for it when they run, not while the bindings are being made.
 */
#include "game/core/CoreServices.h"

#include "base/Clock.h"
#include "engine/scene/Time.h"
#include "game/core/IonicArchiver.h"
#include "game/core/events/EventDispatcher.h"
#include "game/core/ioc/GlobalBuffer.h"
#include "game/core/json/JsonParser.h"
#include "game/core/json/JsonToDictionary.h"
#include "game/core/log/ILog.h"
#include "game/core/log/LogFactory.h"
#include "game/core/net/TcpClientZE.h"
#include "game/core/platform/DeviceIdentity.h"
#include "game/core/platform/PlatformStuff.h"
#include "game/core/platform/UserIdentification.h"
#include "game/core/scene/ResourcesObjectFactory.h"
#include "game/core/scene/SceneLoader.h"
#include "game/core/scene/SceneObjects.h"
#include "game/core/scheduling/GameScheduler.h"
#include "game/core/scheduling/GameTimer.h"
#include "game/core/settings/Settings.h"
#include "game/core/storage/LocalFaults.h"
#include "game/core/storage/ResourceLoader.h"
#include "game/core/storage/SimpleStorage.h"
#include "game/core/storage/StreamingAssetsStorage.h"
#include "game/core/storage/WritableStorage.h"
#include "game/core/threading/HomeThread.h"
#include "game/core/threading/TickTackManager.h"

namespace tw {
namespace {

/// Binds `I` to the one shared `PlatformStuff`.
template <class I>
void registerPlatformFacet(IIoC& ioc) {
    // The closure is handed to the container that it points at, so it holds a raw pointer: an
    // owning one would make the container keep itself alive.
    ioc.registerFactory<I>(bindWeak(&ioc, [container = &ioc] { return container->getClass<PlatformStuff>(); }));
}

void registerPlatform(IIoC& ioc) {
    ioc.registerFactory<IClock>([] { return Time::clock(); });
    // The clock is looked up inside the factory, so PlatformStuff gets whatever IClock is bound to
    // when it is made.
    ioc.registerFactory<PlatformStuff>(
        bindWeak(&ioc, [container = &ioc] { return make<PlatformStuff>(container->getClass<IClock>()); }));
    registerPlatformFacet<IPlatformStuff>(ioc);
    registerPlatformFacet<IPlatformTime>(ioc);
    registerPlatformFacet<IPlatformRandomizer>(ioc);
    ioc.registerClass<IUserIdentification, UserIdentification>();
    // Unlike its neighbours this is no binding and takes nothing from the container.
    DeviceIdentity::installRecovery();
    ioc.registerSmartFactory<INetworkClient, TcpClientZE>();
}

void registerDispatch(IIoC& ioc) {
    ioc.registerClass<IHomeThreadHelper, HomeThread>();
    ioc.registerClass<ITickTackManager, TickTackManager>();
    ioc.registerClass<IScheduler, GameScheduler>();
    ioc.registerClass<ITimer, GameTimer>();
    // The dispatcher is entered both as a class and as a smart factory, so a change of its
    // implementation has to be made in both lines.
    ioc.registerClass<IEventDispatcher, EventDispatcher>();
    ioc.registerSmartFactory<IEventDispatcher, EventDispatcher>();
    ioc.registerClass<IGlobalBuffer, GlobalBuffer>();
}

void registerFiles(IIoC& ioc) {
    ioc.registerClass<IJsonToDictionary, JsonToDictionary>();
    ioc.registerClass<IJsonParser, JsonParser>();
    ioc.registerClass<IArchiver, IonicArchiver>();
    ioc.registerClass<IStorage, ResourceLoader>();
    ioc.registerClass<IStreamingAssetsStorage, StreamingAssetsStorage>();
    ioc.registerClass<LocalFaults>();
    ioc.registerClass<IWritableStorage, WritableStorage>();
    ioc.registerClass<ISimpleDiskStorage, SimpleDiskStorage>();
    ioc.registerClass<ISimpleResourcesStorage, SimpleResourcesStorage>();
    ioc.registerClass<ISettings, Settings>();
}

} // namespace

void CoreServices::registerServices(IIoC& ioc) {
    registerPlatform(ioc);
    registerDispatch(ioc);
    registerFiles(ioc);
    ioc.registerClass<ISceneLoader, SceneLoader>();
    ioc.registerClass<ISceneObjects, SceneObjects>();
    ioc.registerClass<IResourcesObjectFactory, ResourcesObjectFactory>();
    // The log's factory is given the whole container rather than single services, so what it needs
    // is resolved inside LogFactory.
    ioc.registerFactory<ILog>(bindWeak(&ioc, [container = &ioc] { return LogFactory::create(*container); }));
}

} // namespace tw
