// Real time from the start of a client's process to the first drawn frame of its region, with an empty data folder and
// then with the one that this left, and the moments on the way: the window open, the first picture of the splash
// screen, the end of loading, the game server's start, the region's scene loaded. The client is this program again, run
// with arguments.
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

#include <chrono>
#include <csignal>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace tw {
namespace {

constexpr unsigned kPatienceSeconds = 120;

using Clock = std::chrono::steady_clock;

/// The steady clock is the system's, so the client measures from the moment that the bench forked it.
class Moments {
public:
    Moments(std::string prefix, Clock::time_point start) : _prefix(std::move(prefix)), _start(start) {}

    void print(const char* moment) const {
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

double secondsToRegion(const standin::StandIn& standIn, const std::string& dataFolder, const std::string& prefix) {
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
    if (int status = 0; client < 0 || waitpid(client, &status, 0) != client || status != 0) {
        throw Error("The client did not reach its region");
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void measure() {
    standin::Options options;
    options.profile = "veteran";
    const standin::StandIn standIn(options);
    const auto folder = std::filesystem::temp_directory_path() / format("tidewell-bench-{0}", getpid());
    const ScopeExit remove([&] { std::filesystem::remove_all(folder); });
    std::printf("cold_start_s %.2f\n", secondsToRegion(standIn, folder, "cold_start"));
    std::printf("warm_start_s %.2f\n", secondsToRegion(standIn, folder, "warm_start"));
}

} // namespace
} // namespace tw

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    if (argc == 6) {
        const tw::Clock::time_point start{tw::Clock::duration(std::stoll(argv[5]))};
        tw::runClient({argv[1], argv[2]}, argv[3], tw::Moments(argv[4], start));
    }
    tw::measure();
}
