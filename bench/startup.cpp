// What a client's start costs, from the start of its process to the first drawn frame of its region, with an empty data
// folder and then with the one that this left. The bounded figure is the processor time of all the client's threads
// (`_cpu_s`). The time that passes (`_wall_s`) is printed beside it and not bounded: it counts the moments that a busy
// machine gives to other programs, and the stand-in's answers, which come from another process here, so it doubles on
// a busy machine. The processor time does not grow with the load, but what else the machine does still moves it by up
// to a sixth from one start to the next, and the splash screen is drawn at a steady pace while the client loads, so a
// start that waits longer draws more pictures: the warm start is made several times, and the cheapest counts. The
// first start of each kind also prints, in time that passes, the moments on the way: the window open, the first
// picture of the splash screen, the end of loading, the game server's start, the region's scene loaded. The client is
// this program again, run with arguments.
#include "app/Components.h"
#include "app/Modules.h"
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

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace tw {
namespace {

constexpr unsigned kPatienceSeconds = 120;
/// The cheapest of so many counts: what else the machine does only ever adds.
constexpr int kWarmStarts = 5;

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

/// Only a frame that is drawn counts: the engine leaves out those that no picture of the display would show.
void quitInRegion() {
    const Ref<IGUIScreen> screen = service<IGUIManager>()->currentScreen();
    if (FrameLoop::isDrawnFrame() && screen && screen->isReady() && ScreenNames::isMission(screen->name())) {
        Application::quit();
    }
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

void printCost(const char* name, const StartCost& cost) {
    std::printf("%s_cpu_s %.2f\n", name, cost.processor);
    std::printf("%s_wall_s %.2f\n", name, cost.elapsed);
    std::fflush(stdout);
}

void measure() {
    standin::Options options;
    options.profile = "veteran";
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
}

} // namespace
} // namespace tw

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    // The clients inherit these, read when their device is made: as in the frames bench, the bound is a software
    // rasteriser's, and its threads are fixed so that every machine shares out the pictures alike, whatever its cores.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("LP_NUM_THREADS", "4", 1);
    if (argc == 6) {
        const tw::Clock::time_point start{tw::Clock::duration(std::stoll(argv[5]))};
        tw::runClient({argv[1], argv[2]}, argv[3], tw::Moments(argv[4], start));
    }
    tw::measure();
}
