// Real time from the start of a client's process to the first drawn frame of its region, with an empty data folder and
// then with the one that this left. The client is this program again, run with arguments.
#include "app/Components.h"
#include "app/Modules.h"
#include "base/Format.h"
#include "base/ScopeExit.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/scheduling/ITimer.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IScreenManager.h"
#include "game/server/BackEndOptions.h"
#include "game/startup/GameController.h"
#include "standin/StandIn.h"

#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace tw {
namespace {

constexpr unsigned kPatienceSeconds = 120;

/// Only a frame that is drawn counts: the engine leaves out those that no picture of the display would show.
void quitInRegion() {
    const Ref<IGUIScreen> screen = service<IGUIManager>()->currentScreen();
    if (FrameLoop::isDrawnFrame() && screen && screen->isReady() && ScreenNames::isMission(screen->name())) {
        Application::quit();
    }
}

[[noreturn]] void runClient(const BackEndOptions& backEnd, const std::string& dataFolder) {
    alarm(kPatienceSeconds);
    Engine engine({.window = {.offscreen = true}, .dataFolder = dataFolder});
    installGameComponents();
    TheGame::setModules(allModules());
    backEnd.applyTo(TheGame::ioc());
    Scenes::loadNow(GameController::BootstrapScreen);
    service<ITimer>()->create(1, true, [] { quitInRegion(); });
    engine.run();
    // Quitting is no part of the measure.
    std::_Exit(EXIT_SUCCESS);
}

double secondsToRegion(const standin::StandIn& standIn, const std::string& dataFolder) {
    const std::string url = standIn.url();
    const std::string caFile = standIn.caFile();
    const auto start = std::chrono::steady_clock::now();
    const pid_t client = fork();
    if (client == 0) {
        execl("/proc/self/exe", "bench-startup", url.c_str(), caFile.c_str(), dataFolder.c_str(), nullptr);
        std::_Exit(EXIT_FAILURE);
    }
    if (int status = 0; client < 0 || waitpid(client, &status, 0) != client || status != 0) {
        throw Error("The client did not reach its region");
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void measure() {
    standin::Options options;
    options.profile = "veteran";
    const standin::StandIn standIn(options);
    const auto folder = std::filesystem::temp_directory_path() / format("tidewell-bench-{0}", getpid());
    const ScopeExit remove([&] { std::filesystem::remove_all(folder); });
    std::printf("cold_start_s %.2f\n", secondsToRegion(standIn, folder));
    std::printf("warm_start_s %.2f\n", secondsToRegion(standIn, folder));
}

} // namespace
} // namespace tw

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    if (argc == 4) {
        tw::runClient({argv[1], argv[2]}, argv[3]);
    }
    tw::measure();
}
