#include "support/game/GameTest.h"

#include "app/Components.h"
#include "app/Modules.h"
#include "base/Random.h"
#include "engine/device/services/LocalServices.h"
#include "engine/scene/Console.h"
#include "game/core/log/ILog.h"
#include "game/core/platform/PlatformStuff.h"
#include "game/core/scheduling/GameSchedulerHelper.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/core/scheduling/ITimer.h"
#include "game/core/settings/ISettings.h"
#include "game/core/threading/HomeThreadHelper.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/data/localization/ILocalization.h"

#include <memory>

namespace tw {
namespace {

constexpr uint64_t kRandomSeed = 1;
/// Bounds `settle`: a connection to a dead port, for one, retries for as long as no time passes.
constexpr int kMostSettlingTicks = 100;

} // namespace

struct GameTest::Transcript : virtual Object {
    void add(const ConsoleMessage& message) {
        const std::lock_guard lock(mutex);
        text += message.text + '\n';
    }

    std::mutex mutex;
    std::string text;
};

GameTest::GameTest(const GameTestOptions& options)
    : EngineTest(options.engine), _options(options), _transcript(make<Transcript>()) {
    Console::onMessage() += bindWeak(_transcript, &Transcript::add);
    // A download that is cut short can leave the texts without their supplement.
    tolerateErrors("Couldn't read localization dictionary");
    if (_options.spawnDrivers) {
        // Without the permanent objects, an input block has no panel to show.
        tolerateErrors("target for effect not found");
    }
    startClient();
}

GameTest::~GameTest() {
    stopClient();
    Console::onMessage().removeAll(_transcript.get());
}

void GameTest::startClient() {
    installGameComponents();
    TheGame::setModules(allModules());
    _running = true;
    ioc().replace(make<PlatformStuff>(clock(), kRandomSeed));
    // The store draws its order ids from a source of its own, which a start of the game seeds afresh: with one seed
    // for every start, a second start would sell under the first one's ids.
    ioc().replaceFactory<IDeviceStore>([seed = kRandomSeed + _starts++] {
        const auto random = std::make_shared<Random>(seed);
        return makeLocalStore(
            service<ServiceJournal>(), [] { return service<ILocalization>()->currentLocale(); },
            [random] { return random->nextBits(); });
    });
    service<ISettings>()->localSettings()->minLogLevel = static_cast<int>(LogLevels::Debug);
    if (_options.scriptedBackEnd) {
        _server = ioc().instantiate<ScriptedServer>();
        _http = ioc().instantiate<ScriptedHttpClient>();
        ioc().replace<IServer>(_server);
        ioc().replace<IAsyncHttpClient>(_http);
    }
    if (_options.spawnDrivers) {
        const Ref<SceneObject> drivers = SceneObject::create("Drivers");
        drivers->addComponent<HomeThreadHelper>();
        drivers->addComponent<GameSchedulerHelper>();
        drivers->keepAcrossScenes();
    }
}

void GameTest::stopClient() {
    if (!std::exchange(_running, false))
        return;
    stopEngine();
    // Models and the server hold each other, and queued work holds its owners.
    ioc().forAll<IServer>([](const Ptr<IServer>& server) {
        server->shutdown();
        server->onBeforeData.clear();
        server->onData.clear();
        server->onDispatched.clear();
    });
    service<IHomeThreadHelper>()->clean();
    Console::setExceptionsOnly(false);
    _server = nullptr;
    _http = nullptr;
    TheGame::setModules({});
}

void GameTest::restartClient() {
    stopClient();
    restartEngine();
    startClient();
}

void GameTest::tick() {
    waitForNetwork();
    service<IHomeThreadHelper>()->tickTack();
    service<IScheduler>()->tickTack();
    service<ITimer>()->tickTack();
}

void GameTest::settle() {
    for (int ticks = 0; ticks < kMostSettlingTicks; ++ticks) {
        tick();
        waitForNetwork();
        if (!service<IHomeThreadHelper>()->hasQueuedCallbacks())
            return;
    }
}

void GameTest::advance(int64_t milliseconds) {
    waitForNetwork();
    clock()->advanceMilliseconds(milliseconds);
    settle();
}

std::string GameTest::logText() const {
    const std::lock_guard lock(_transcript->mutex);
    return _transcript->text;
}

} // namespace tw
