// What a client's start costs, from the start of its process to the first drawn frame of its region, with an empty data
// folder and then with the one that this left. The client is this program again, run with arguments.
//
// First the starts are timed: the processor time of all the client's threads (`_cpu_s`) and the time that passes
// (`_wall_s`), the warm start's the cheapest of a few, and on the first start of each kind the moments on the way, in
// time that passes: the window open, the first picture of the splash screen, the end of loading, the game server's
// start, the region's scene loaded. None of them is bounded. The time that passes counts the moments that a busy
// machine gives to other programs, and the stand-in's answers, which come from another process here. The processor
// time grows on a busy machine too, and while the client loads it runs frames as fast as it can and draws the splash
// screen at a steady pace, so that a start that waits longer does more of both.
//
// Then a warm start runs again on the simulated processor (support/Counted.h), in lockstep with a stand-in of its own
// (`runCountedStart` says how), and its count is bounded: the game's own work on its main thread, without the
// pictures or the graphics driver's work (`kStartWork` says why). The cold start is not counted: it would only add
// the downloads, which the other threads do.
#include "app/Components.h"
#include "app/Modules.h"
#include "base/Clock.h"
#include "base/Format.h"
#include "base/ScopeExit.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/lifecycle/IGameController.h"
#include "game/core/net/WatchedTcpClients.h"
#include "game/core/scheduling/ITimer.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IScreenManager.h"
#include "game/server/BackEndOptions.h"
#include "game/server/http/HttpTransport.h"
#include "game/startup/GameController.h"
#include "game/startup/downloads/ResourceDownloader.h"
#include "standin/StandIn.h"
#include "support/Counted.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace tw {
namespace {

constexpr unsigned kPatienceSeconds = 120;
/// The simulator runs a start some fifty to a hundred times slower, and a busy machine slower still.
constexpr unsigned kCountedPatienceSeconds = 1800;
/// How long the stand-in waits for a client's bytes: on the simulator, on a busy machine, a handshake can take a
/// minute.
constexpr int kStandInPatienceSeconds = 600;
/// The cheapest of so many times: what else the machine does only ever adds.
constexpr int kWarmStarts = 3;
constexpr const char* kProfile = "veteran";
/// The first argument of the counted client, which the stand-in's folder and the client's follow.
constexpr const char* kCountedArgument = "--counted";

using Clock = std::chrono::steady_clock;

/// The steady clock is the system's, so the client measures from the moment that the bench forked it.
class Moments {
public:
    Moments(std::string prefix, Clock::time_point start) : _prefix(std::move(prefix)), _start(start) {}

    /// A start made again prints nothing: its moments would repeat the first one's names.
    void print(const char* moment) const {
        if (_prefix.empty()) {
            return;
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - _start).count();
        std::printf("%s_%s_s %.2f\n", _prefix.c_str(), moment, seconds);
        std::fflush(stdout);
    }

private:
    std::string _prefix;
    Clock::time_point _start;
};

/// Whether the region's screen is up and ready to be looked at.
bool isInRegion() {
    const Ref<IGUIScreen> screen = service<IGUIManager>()->currentScreen();
    return screen && screen->isReady() && ScreenNames::isMission(screen->name());
}

/// Sets the game up to start from its first scene, against the back end that `backEnd` names.
void prepareClient(const BackEndOptions& backEnd) {
    installGameComponents();
    TheGame::setModules(allModules());
    backEnd.applyTo(TheGame::ioc());
}

[[noreturn]] void runClient(const BackEndOptions& backEnd, const std::string& dataFolder, const Moments& moments) {
    alarm(kPatienceSeconds);
    Engine engine({.window = {.offscreen = true}, .dataFolder = dataFolder});
    moments.print("window");
    // The loop runs a copy of the step.
    FrameLoop::add(FramePhase::FrameEnd, [moments, splashShown = std::make_shared<bool>(false)] {
        if (FrameLoop::isDrawnFrame() && !std::exchange(*splashShown, true)) {
            moments.print("splash");
        }
    });
    Scenes::onLoaded() += [moments](const std::string& name) {
        if (ScreenNames::isMission(name)) {
            moments.print("region_scene");
        }
    };
    prepareClient(backEnd);
    // The subscriptions last as long as the process.
    const Ptr<IEventDispatcher> bus = service<IEventDispatcher>();
    bus->addEventListener(IGameController::EventFinishedLoading, [moments] { moments.print("loaded"); });
    bus->addEventListener(GlobalEventsName::GameStart, [moments] { moments.print("game_start"); });
    Scenes::loadNow(GameController::BootstrapScreen);
    // Only a frame that is drawn counts: the engine leaves out those that no picture of the display would show.
    service<ITimer>()->create(1, true, [] {
        if (FrameLoop::isDrawnFrame() && isInRegion()) {
            Application::quit();
        }
    });
    engine.run();
    // Quitting is no part of the measure.
    std::_Exit(EXIT_SUCCESS);
}

// The counted start runs in lockstep. Run freely, a start does what it does while it waits for the servers' answers
// and its other threads as often as the time it waits allows: the loading frames follow one another as fast as they
// can, and the splash screen is drawn at a steady pace. On the simulator that waiting is many times longer than on a
// device, and how much longer depends on what else the machine does. So the counted client has a stand-in of its own,
// in the client's own process, and before each frame it waits until its network rests: its web requests answered, its
// sockets with nothing to write or read, the stand-in with nothing left to do and the downloads done. Each frame then
// moves the game's clock on by one picture of a common display. What the game does then depends on the frame's number
// alone, and a start runs as many frames each time.

/// A picture of a common display.
constexpr double kCountedFrameMilliseconds = 1000.0 / 60;
/// A warm start takes a hundred-odd frames: one that has taken this many is stuck.
constexpr int kMostCountedFrames = 20000;

bool isNetworkAtRest(standin::StandIn& standIn, const WatchedTcpClients& sockets) {
    if (service<HttpTransport>()->unfinishedCount() > 0 || !sockets.areIdle()) {
        return false;
    }
    // All that the client had to write is with the stand-in. Its answers may give the sockets more to do.
    standIn.settle();
    return sockets.areIdle() && service<IResourceDownloader>()->isIdle();
}

/// Not counted: the simulator's counting is switched off within it (`kStartWork`). The stand-in's clock follows the
/// game's, by whole seconds.
[[gnu::noinline]] void waitForTheNetworkToRest(standin::StandIn& standIn, const WatchedTcpClients& sockets,
                                               const ManualClock& clock) {
    const std::int64_t seconds = clock.utcNow().unixSeconds();
    if (seconds > standIn.now()) {
        standIn.advance(seconds - standIn.now());
    }
    const auto deadline = Clock::now() + std::chrono::seconds(kCountedPatienceSeconds);
    while (!isNetworkAtRest(standIn, sockets)) {
        if (Clock::now() > deadline) {
            throw Error("The counted start's network never came to rest");
        }
        std::this_thread::yield();
    }
}

/// The start up to the region's first drawn frame, which is its one picture: the pictures are left out of the count.
void runCountedStart(standin::StandIn& standIn, const std::string& dataFolder, const Ptr<ManualClock>& clock) {
    Engine engine({.window = {.offscreen = true}, .dataFolder = dataFolder, .clock = clock});
    prepareClient({standIn.url(), standIn.caFile()});
    const auto sockets = make<WatchedTcpClients>();
    TheGame::ioc().replace<ISmartFactory<INetworkClient>>(sockets);
    Scenes::loadNow(GameController::BootstrapScreen);
    for (int frame = 0; frame < kMostCountedFrames; ++frame) {
        waitForTheNetworkToRest(standIn, *sockets, *clock);
        const bool last = isInRegion();
        engine.runFrame(last);
        if (last) {
            std::printf("warm_start_counted_frames %d\n", frame + 1);
            return;
        }
        clock->advance(TimeSpan::fromMilliseconds(kCountedFrameMilliseconds));
    }
    throw Error(format("The counted start did not reach its region in {0} frames", kMostCountedFrames));
}

/// The stand-in keeps its players in `standInFolder`, where the timed starts left them.
[[noreturn]] void startCountedClient(const std::string& standInFolder, const std::string& dataFolder) {
    alarm(kCountedPatienceSeconds);
    const auto clock = make<ManualClock>(SystemClock().utcNow());
    standin::Options options;
    options.dataDir = standInFolder;
    options.profile = kProfile;
    options.time = clock->utcNow().unixSeconds();
    options.recordTraffic = false;
    options.patienceSeconds = kStandInPatienceSeconds;
    standin::StandIn standIn(options);
    try {
        bench::countWork([&] { runCountedStart(standIn, dataFolder, clock); });
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        std::_Exit(EXIT_FAILURE);
    }
    std::fflush(stdout);
    // Quitting is no part of the measure.
    std::_Exit(EXIT_SUCCESS);
}

/// In seconds, from the fork to the client's exit, which follows its region's first drawn frame at once.
struct StartCost {
    double processor = 0;
    double elapsed = 0;
};

double seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

/// An empty `prefix` leaves out the moments on the way.
StartCost startToRegion(const standin::StandIn& standIn, const std::string& dataFolder, const std::string& prefix) {
    const std::string url = standIn.url();
    const std::string caFile = standIn.caFile();
    const auto start = Clock::now();
    const std::string startTicks = std::to_string(start.time_since_epoch().count());
    std::fflush(stdout);
    const pid_t client = fork();
    if (client == 0) {
        execl("/proc/self/exe", "bench-startup", url.c_str(), caFile.c_str(), dataFolder.c_str(), prefix.c_str(),
              startTicks.c_str(), nullptr);
        std::_Exit(EXIT_FAILURE);
    }
    int status = 0;
    rusage used{};
    if (client < 0 || wait4(client, &status, 0, &used) != client || status != 0) {
        throw Error("The client did not reach its region");
    }
    return {.processor = seconds(used.ru_utime) + seconds(used.ru_stime),
            .elapsed = std::chrono::duration<double>(Clock::now() - start).count()};
}

/// Of the counted start, the game's own work on its main thread, where all its state lives and the start's work is
/// done: loading the files, building the scenes, reading the data and the servers' answers. Left out are the waits for
/// the network and the stand-in's work, the one picture drawn, and every call into the graphics driver, whose
/// compiling of shaders moves by a few hundred million instructions from one start to the next (the driver also makes
/// code as it runs, which belongs to no file). The other threads are left out too: the stand-in's, and the game's
/// helpers, which talk to the network, write the log and rasterise the bands of a picture as large as the screen.
const bench::CountedWork kStartWork{.leftOut = {"*tw::Graphics::renderFrame*", "*waitForTheNetworkToRest*"},
                                    .leftOutLibraries = {"swrast_dri", "libgallium", "libLLVM", "libGLX", "libglapi",
                                                         "libGLdispatch", "libOpenGL", "libGL.so", "libEGL", "???"}};

/// A start to the region on the simulator, with the folders as the timed starts left them.
bench::Counts countedStart(const std::string& standInFolder, const std::string& dataFolder) {
    const auto counts = std::filesystem::temp_directory_path() / format("tidewell-counts-{0}", getpid());
    std::filesystem::create_directories(counts);
    const ScopeExit remove([&] { std::filesystem::remove_all(counts); });
    const std::vector<std::string> arguments = {kCountedArgument, standInFolder, dataFolder};
    std::fflush(stdout);
    bench::runCounted(counts, bench::processCountingCommand(counts, std::filesystem::read_symlink("/proc/self/exe"),
                                                            arguments, kStartWork));
    return bench::readProcessCounts(counts, kStartWork);
}

void printCounts(const char* name, const bench::Counts& counts) {
    std::printf("%s_instructions_m %.0f\n", name, counts.instructions);
    std::printf("%s_cycles_m %.0f\n", name, counts.cycles());
    std::fflush(stdout);
}

void printCost(const char* name, const StartCost& cost) {
    std::printf("%s_cpu_s %.2f\n", name, cost.processor);
    std::printf("%s_wall_s %.2f\n", name, cost.elapsed);
    std::fflush(stdout);
}

void measure() {
    const auto folder = std::filesystem::temp_directory_path() / format("tidewell-bench-{0}", getpid());
    const ScopeExit remove([&] { std::filesystem::remove_all(folder); });
    const std::string clientFolder = folder / "client";
    const std::string standInFolder = folder / "standin";
    {
        standin::Options options;
        options.dataDir = standInFolder;
        options.profile = kProfile;
        const standin::StandIn standIn(options);
        // Only the first start finds the folder empty.
        printCost("cold_start", startToRegion(standIn, clientFolder, "cold_start"));
        StartCost cheapest = startToRegion(standIn, clientFolder, "warm_start");
        for (int again = 1; again < kWarmStarts; ++again) {
            const StartCost cost = startToRegion(standIn, clientFolder, "");
            cheapest = {.processor = std::min(cheapest.processor, cost.processor),
                        .elapsed = std::min(cheapest.elapsed, cost.elapsed)};
        }
        printCost("warm_start", cheapest);
    }
    printCounts("warm_start", countedStart(standInFolder, clientFolder));
}

} // namespace
} // namespace tw

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    // The clients inherit these, read when their device is made: as in the frames bench, the pictures are a software
    // rasteriser's, and its threads are fixed so that every machine shares out the pictures alike, whatever its cores.
    // On the simulator, which runs one thread at a time, it draws on the client's own.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("LP_NUM_THREADS", tw::bench::isCounting() ? "0" : "4", 1);
    if (argc == 4 && std::string_view(argv[1]) == tw::kCountedArgument) {
        tw::startCountedClient(argv[2], argv[3]);
    }
    if (argc == 6) {
        const tw::Clock::time_point start{tw::Clock::duration(std::stoll(argv[5]))};
        tw::runClient({argv[1], argv[2]}, argv[3], tw::Moments(argv[4], start));
    }
    tw::measure();
}
