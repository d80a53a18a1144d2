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
// Then a warm start runs again on the simulated processor (support/Counted.h), and its count is bounded: the game's own
// work on its main thread, without the pictures drawn meanwhile or the graphics driver's work (`kStartWork` says why).
// The frames' own work counts, though, and a quicker simulator runs more frames while the start waits for its other
// threads: a quiet machine's count reads a tenth above a busy one's, and spreads by 2 %. The cold start is not
// counted: one counted start already takes minutes.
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
#include "game/core/scheduling/ITimer.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IScreenManager.h"
#include "game/server/BackEndOptions.h"
#include "game/startup/GameController.h"
#include "standin/StandIn.h"
#include "support/Counted.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace tw {
namespace {

constexpr unsigned kPatienceSeconds = 120;
/// The simulator runs a start some fifty to a hundred times slower, and a busy machine slower still.
constexpr unsigned kCountedPatienceSeconds = 1800;
/// How long the stand-in waits for a client's bytes: a handshake on the simulator, on a busy machine, takes a minute.
constexpr int kStandInPatienceSeconds = 600;
/// The cheapest of so many times: what else the machine does only ever adds.
constexpr int kWarmStarts = 3;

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

/// On the simulator a frame takes seconds, and by the device's clock the servers would seem silent for long enough to
/// be connected again, work that a start on a device never does, and that only some counted starts did. There the game
/// is given a clock that moves on by one picture of a common display at the end of each frame, so that its timers and
/// timeouts see each frame take no longer than on a device, and each counted start sees the same.
constexpr double kCountedFrameMilliseconds = 1000.0 / 60;

/// Empty for the device's clock.
Ptr<ManualClock> clockOfTheStart() {
    return bench::isCounting() ? make<ManualClock>(SystemClock().utcNow()) : nullptr;
}

/// Only a frame that is drawn counts: the engine leaves out those that no picture of the display would show.
void quitInRegion() {
    const Ref<IGUIScreen> screen = service<IGUIManager>()->currentScreen();
    if (FrameLoop::isDrawnFrame() && screen && screen->isReady() && ScreenNames::isMission(screen->name())) {
        Application::quit();
    }
}

void runClient(const BackEndOptions& backEnd, const std::string& dataFolder, const Moments& moments) {
    const Ptr<ManualClock> clock = clockOfTheStart();
    Engine engine({.window = {.offscreen = true}, .dataFolder = dataFolder, .clock = clock});
    moments.print("window");
    if (clock) {
        FrameLoop::add(FramePhase::FrameEnd,
                       [clock] { clock->advance(TimeSpan::fromMilliseconds(kCountedFrameMilliseconds)); });
    }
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
    installGameComponents();
    TheGame::setModules(allModules());
    backEnd.applyTo(TheGame::ioc());
    // The subscriptions last as long as the process.
    const Ptr<IEventDispatcher> bus = service<IEventDispatcher>();
    bus->addEventListener(IGameController::EventFinishedLoading, [moments] { moments.print("loaded"); });
    bus->addEventListener(GlobalEventsName::GameStart, [moments] { moments.print("game_start"); });
    Scenes::loadNow(GameController::BootstrapScreen);
    service<ITimer>()->create(1, true, [] { quitInRegion(); });
    engine.run();
    // Quitting is no part of the measure.
    std::_Exit(EXIT_SUCCESS);
}

[[noreturn]] void startClient(const BackEndOptions& backEnd, const std::string& dataFolder, const Moments& moments) {
    alarm(bench::isCounting() ? kCountedPatienceSeconds : kPatienceSeconds);
    bench::countWork([&] { runClient(backEnd, dataFolder, moments); });
    std::_Exit(EXIT_FAILURE);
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

/// Of a start on the simulator, the game's own work on its main thread, where all its state lives and the start's work
/// is done: loading the files, building the scenes, reading the data and the servers' answers. Left out are the
/// pictures drawn meanwhile, which come at a steady pace, so that a slower start draws more of them, and every call
/// into the graphics driver, whose compiling of shaders and drawing move with them (the driver also makes code as it
/// runs, which belongs to no file). The other threads are left out too: they wait on the clock, and on the simulator a
/// start is slow enough that their requests time out and are made again.
const bench::CountedWork kStartWork{
    .leftOut = {"*tw::Graphics::renderFrame*", "*tw::Window::present*", "*tw::Graphics::pacePictures*"},
    .leftOutLibraries = {"swrast_dri", "libgallium", "libLLVM", "libGLX", "libglapi", "libGLdispatch", "libOpenGL",
                         "libGL.so", "libEGL", "???"}};

/// A start to the region on the simulator, with `dataFolder` as it is.
bench::Counts countedStart(const standin::StandIn& standIn, const std::string& dataFolder) {
    const auto counts = std::filesystem::temp_directory_path() / format("tidewell-counts-{0}", getpid());
    std::filesystem::create_directories(counts);
    const ScopeExit remove([&] { std::filesystem::remove_all(counts); });
    const std::vector<std::string> arguments = {standIn.url(), standIn.caFile(), dataFolder, "", "0"};
    bench::runToTheEnd(
        bench::processCountingCommand(counts, std::filesystem::read_symlink("/proc/self/exe"), arguments, kStartWork));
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
    standin::Options options;
    options.profile = "veteran";
    options.patienceSeconds = kStandInPatienceSeconds;
    const standin::StandIn standIn(options);
    const auto folder = std::filesystem::temp_directory_path() / format("tidewell-bench-{0}", getpid());
    const ScopeExit remove([&] { std::filesystem::remove_all(folder); });
    // Only the first start finds the folder empty.
    printCost("cold_start", startToRegion(standIn, folder, "cold_start"));
    StartCost cheapest = startToRegion(standIn, folder, "warm_start");
    for (int again = 1; again < kWarmStarts; ++again) {
        const StartCost cost = startToRegion(standIn, folder, "");
        cheapest = {.processor = std::min(cheapest.processor, cost.processor),
                    .elapsed = std::min(cheapest.elapsed, cost.elapsed)};
    }
    printCost("warm_start", cheapest);
    printCounts("warm_start", countedStart(standIn, folder));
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
    if (argc == 6) {
        const tw::Clock::time_point start{tw::Clock::duration(std::stoll(argv[5]))};
        tw::startClient({argv[1], argv[2]}, argv[3], tw::Moments(argv[4], start));
    }
    tw::measure();
}
