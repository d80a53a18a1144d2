#include "support/game/StandInTest.h"

#include "game/core/net/WatchedTcpClients.h"
#include "game/core/settings/ISettings.h"
#include "game/server/BackEndOptions.h"
#include "game/server/http/HttpTransport.h"

namespace tw {
namespace {

/// Real time; only a hang takes this long.
constexpr std::chrono::seconds kNetworkPatience{60};

GameTestOptions withRealBackEnd(GameTestOptions options) {
    options.scriptedBackEnd = false;
    return options;
}

// A start time set by the test wins over the virtual clock's.
standin::Options startingAt(standin::Options options, DateTime now) {
    options.time = options.time.value_or(now.unixSeconds());
    return options;
}

} // namespace

StandInTest::StandInTest(standin::Options standinOptions, GameTestOptions options)
    : GameTest(withRealBackEnd(options)),
      _standin(startingAt(std::move(standinOptions), clock()->utcNow())),
      _sockets(make<WatchedTcpClients>()),
      _secondsPassedOn(clock()->steady().wholeSeconds()) {
    pointAtStandIn();
}

StandInTest::~StandInTest() {
    stopClient();
}

void StandInTest::restartClient() {
    GameTest::restartClient();
    pointAtStandIn();
}

void StandInTest::pointAtStandIn() {
    ioc().replace<ISmartFactory<INetworkClient>>(_sockets);
    BackEndOptions{_standin.url(), _standin.caFile()}.applyTo(ioc());
}

void StandInTest::logIn() {
    const auto configuration = make<ISettings::Configuration>();
    configuration->lobbyServer = _standin.url();
    service<ISettings>()->setServerConfiguration(configuration);

    // The callback is handed to the server itself, so a strong pointer in it could keep the server
    // alive.
    const Weak<IServer> server = service<IServer>();
    server->socialAuthentication(
        true, [server](const Ptr<SocialApplication>&) { server->connect(); },
        [](const std::string& error) { ADD_FAILURE() << "The web login failed: " << error; });
    runUntil([server] {
        return server->isServerActive(ServerType::Game) && server->isServerActive(ServerType::Chat) &&
               server->isServerActive(ServerType::UserInfo);
    });
    settle();
}

void StandInTest::waitForNetwork() {
    const int64_t seconds = clock()->steady().wholeSeconds();
    if (const int64_t passed = seconds - std::exchange(_secondsPassedOn, seconds))
        _standin.advance(passed);

    const auto deadline = std::chrono::steady_clock::now() + kNetworkPatience;
    while (!isNetworkQuiet()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw Error("The network never came to rest");
        std::this_thread::yield();
    }
}

bool StandInTest::isNetworkQuiet() {
    if (service<HttpTransport>()->unfinishedCount() > _standin.heldWebRequests() || !_sockets->areIdle())
        return false;
    // All that the client had to write is with the stand-in. Its answers may give the sockets more to do.
    _standin.settle();
    return _sockets->areIdle();
}

} // namespace tw
