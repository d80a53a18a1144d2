#pragma once

#include "game/core/ioc/TheGame.h"
#include "support/engine/EngineTest.h"
#include "support/game/ScriptedHttpClient.h"
#include "support/game/ScriptedServer.h"

#include <gmock/gmock.h>

namespace tw {

struct GameTestOptions {
    EngineTestOptions engine;
    /// Off for a fixture that brings a real back end.
    bool scriptedBackEnd = true;
    /// Off when the test loads the permanent objects, which hold the dispatcher's and the scheduler's drivers.
    bool spawnDrivers = true;
};

/// The real container on top of `EngineTest`, so with its virtual clock, its own data folder and its rule that an
/// unexpected error in the log fails the test. The back end is played by hand:
///
///     const auto model = service<IClanModel>();
///     server().push("clan_update", "{'clan.info.name': 'Gulls'}");
///     model->leaveClan();
///     server().answer("clan_leave", "{'-clan': 1}");
///
/// Services are built on first use, so `ioc().replace<I>(fake)` works until then. For the real back end over sockets,
/// see `StandInTest`.
class GameTest : public EngineTest {
public:
    IIoC& ioc() const { return TheGame::ioc(); }
    ScriptedServer& server() const { return *_server; }
    ScriptedHttpClient& http() const { return *_http; }

    /// One tick of the dispatcher, the scheduler and the timer, in which no time passes and no frame runs.
    void tick();
    /// Ticks until no callback is queued and no bytes are in flight.
    void settle();
    /// Jumps ahead in one step, as after a suspension, and settles. `runSeconds` goes frame by frame instead.
    void advance(int64_t milliseconds);

    /// Everything logged so far, one line each, at every level.
    std::string logText() const;

protected:
    explicit GameTest(const GameTestOptions& options = {});
    ~GameTest() override;

    /// Quits and starts again, with a new container, on the same data folder.
    virtual void restartClient();
    /// Destroys all objects and services now, for a fixture whose members must outlive them.
    void stopClient();

    void beforeFrame() override { waitForNetwork(); }
    /// Returns when no bytes are in flight.
    virtual void waitForNetwork() {}

private:
    struct Transcript;

    void startClient();

    GameTestOptions _options;
    Ptr<Transcript> _transcript;
    Ptr<ScriptedServer> _server;
    Ptr<ScriptedHttpClient> _http;
    bool _running = false;
    /// Starts of the client so far, each of which seeds the device's store apart, as each start of the game does.
    std::uint64_t _starts = 0;
};

} // namespace tw
