// What a frame of the real game costs at 1280x720: the processor's own work for the game's frame, and the finished
// picture. The map is measured at the lowest quality and at the next, the battles at the lowest; each quality is
// chosen as the settings window does, by a restart of the game. With TIDEWELL_SHOTS naming a folder, the last picture
// of each goes to its frames/.
//
// The program runs twice. First it times the frames: the game's own work on its thread, and a finished picture in the
// time that passes and in the processor time of all the process's threads, the software rasteriser's among them.
// Those figures tell what a frame takes on this machine, but they move with what else the machine does, by up to a
// third, so they are not bounded. Then it runs again on the simulated processor (support/Counted.h) and counts the
// same work, which reads alike on a quiet machine and a busy one: the bounds are on those counts. There the rasteriser
// draws on the game's thread, as the simulator runs one thread at a time anyway, and a count of one thread's work
// leaves out that of the stand-in.

#include "base/ScopeExit.h"
#include "engine/assets/Assets.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "game/battle/scene/hud/BattleScreen.h"
#include "game/core/lifecycle/IGameController.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/settings/IGameSettings.h"
#include "game/graphics/quality/IQualityManager.h"
#include "support/Counted.h"
#include "support/battle/MapBattle.h"
#include "support/game/ClanWars.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <unistd.h>

namespace tw {
namespace {

/// Enough frames of play for the rare dear one to show at the 99th percentile.
constexpr int kPlayedFrames = 600;
/// Timed pictures vary, and the median of so many holds; counted ones vary little, and each costs seconds.
constexpr int kTimedPictures = 40;
constexpr int kCountedPictures = 5;
/// Frames of play drawn before the measured ones: the scenes before them ran undrawn.
constexpr int kWarmingFrames = 2;
/// Few enough that a shared machine mostly has a core free for each, so that the time a picture takes stays telling.
constexpr const char* kRasteriserThreads = "4";

double processorMilliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Of this thread alone: the rasteriser has threads of its own, and the stand-in answers before a frame is timed.
double threadMilliseconds() {
    return processorMilliseconds(CLOCK_THREAD_CPUTIME_ID);
}

/// Of every thread: a drawn picture is mostly the rasteriser's work.
double allThreadsMilliseconds() {
    return processorMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

double percentile(List<double> values, int percent) {
    values.sort();
    return values[(values.count() - 1) * percent / 100];
}

/// What a finished picture took, in milliseconds.
struct PictureCost {
    double elapsed = 0;
    double processor = 0;
};

/// Reading the picture makes the device finish it.
void drawAndFinish(const std::function<void()>& draw) {
    const Graphics::KeptDrawing drawing;
    draw();
    Graphics::readPixels();
}

PictureCost timedPicture(const std::function<void()>& draw) {
    const auto start = std::chrono::steady_clock::now();
    const double processorAtStart = allThreadsMilliseconds();
    drawAndFinish(draw);
    return {.elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
            .processor = allThreadsMilliseconds() - processorAtStart};
}

class FramesBench : public Journey {
public:
    FramesBench() : Journey({.width = 1280, .height = 720}) {}

    void TestBody() override {
        useProfile("veteran");
        // Enough enemies for an auto-battle that outlasts the measured frames.
        setEncounter(standin(), {"smuggler", "lookout", "reef_hunter", "marine", "pikeman", "lookout"}, 12);
        arrangeWar(standin());
        start();
        if (!Graphics::rasterizesOnProcessor()) {
            throw Error("The pictures are weighed by the processor's work, but " + Graphics::deviceName() +
                        " draws them on its own");
        }
        restartAt(Quality::Medium);
        measureMap("map_frame_medium");
        restartAt(Quality::Low);
        measureMap("map_frame");
        measureSeaBattle();
        measureBattle();
    }

private:
    /// A quality takes effect when the scenes load, so the game restarts with it, as after the settings window.
    void restartAt(Quality quality) {
        service<IGameSettings>()->settings()->graphics_quality = quality;
        service<IGameSettings>()->save();
        service<IGameController>()->restartTheGame(false, "save_settings");
        waitUntil([&] { return !isInGame(); });
        waitForGame();
        waitForInterface();
        if (service<IQualityManager>()->quality() != quality) {
            throw Error("The game did not restart at the quality " + enumName(quality));
        }
    }

    void measureMap(const char* name) {
        const Vec2 centre = Screen::size() / 2;
        Input::pressTouch(0, centre);
        measure(name, [centre](int frame) {
            Input::moveTouch(0, centre + Vec2(500 * std::sin(static_cast<float>(frame) / 40), 0));
        });
        Input::releaseTouch(0, centre);
    }

    /// The clan war's sea with a pair sailing to its battle point, and then fighting there.
    void measureSeaBattle() {
        waitUntil([&] { return canTap("_clanWarButton/Button"); });
        tap("_clanWarButton/Button");
        waitUntil([&] { return screenName() == "ShipBattle"; });
        waitForInterface();
        tap("stateButton");
        runSeconds(4);
        measure("sea_battle_frame", [](int) {});
        pressBack();
        waitUntil([&] { return screenName() == "sc_region_1"; });
        waitForInterface();
    }

    /// An auto-battle, for its cutscenes play on without a touch.
    void measureBattle() {
        startBattleFromMap(*this, kEncounter, true);
        runSeconds(2);
        measure("battle_frame", [](int) {});
        if (!SceneObject::findOfType<BattleScreen>()) {
            std::fprintf(stderr, "The battle ended before it was measured\n");
        }
    }

    /// `play` is called before each frame, with its number; the figures are named `name` and what they measure.
    void measure(const char* name, const std::function<void(int)>& play) {
        // The game draws every frame, so the interface's first pictures came with the scene; here they would all fall
        // to the first measured frame.
        for (int frame = 0; frame < kWarmingFrames; ++frame) {
            runFrames();
            Canvas::updateAllBatches();
        }
        if (bench::isCounting()) {
            const auto start = std::chrono::steady_clock::now();
            countFrames(name, play);
            std::fprintf(stderr, "Counted %s on the simulator in %.0f s\n", name,
                         std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        } else {
            timeFrames(name, play);
            saveShot(std::string("frames/") + name);
        }
    }

    /// A frame of play: what a drawn frame would add is the batches' update; a search of the scenes for the canvases
    /// would be the bench's own work.
    void playFrame() {
        runFrames();
        Canvas::updateAllBatches();
    }

    /// The stand-in answers what the last frame sent on this thread, before the frame: that is the server's work, and
    /// it comes first so that the frame's own is measured alone.
    void beforeMeasuredFrame(const std::function<void(int)>& play, int frame) {
        play(frame);
        waitForNetwork();
    }

    void timeFrames(const char* name, const std::function<void(int)>& play) {
        List<double> processor;
        for (int frame = 0; frame < kPlayedFrames; ++frame) {
            beforeMeasuredFrame(play, frame);
            const double start = threadMilliseconds();
            playFrame();
            processor.push_back(threadMilliseconds() - start);
        }
        List<double> elapsed;
        List<double> whole;
        for (int frame = 0; frame < kTimedPictures; ++frame) {
            beforeMeasuredFrame(play, kPlayedFrames + frame);
            const PictureCost picture = timedPicture([this] { runFrames(); });
            elapsed.push_back(picture.elapsed);
            whole.push_back(picture.processor);
        }
        const DrawStatistics drawn = Graphics::statistics();
        std::printf("%s_cpu_ms_p50 %.3f\n", name, percentile(processor, 50));
        std::printf("%s_cpu_ms_p99 %.2f\n", name, percentile(processor, 99));
        std::printf("%s_ms %.1f\n", name, percentile(elapsed, 50));
        std::printf("%s_drawn_cpu_ms %.1f\n", name, percentile(whole, 50));
        std::printf("%s_draws %d\n", name, drawn.drawCalls);
        std::printf("%s_triangles %d\n", name, drawn.triangles);
        std::fflush(stdout);
    }

    /// In millions for a picture, and in thousands for the game's own work.
    void countFrames(const char* name, const std::function<void(int)>& play) {
        bench::Tally tally;
        {
            const bench::Instrumented instrumented;
            for (int frame = 0; frame < kPlayedFrames; ++frame) {
                beforeMeasuredFrame(play, frame);
                tally.count([this] { playFrame(); });
            }
            for (int frame = 0; frame < kCountedPictures; ++frame) {
                beforeMeasuredFrame(play, kPlayedFrames + frame);
                tally.count([this] { drawAndFinish([this] { runFrames(); }); });
            }
        }
        const std::vector<bench::Counts> counts = tally.read();
        List<double> instructions;
        List<double> cycles;
        for (int frame = 0; frame < kPlayedFrames; ++frame) {
            instructions.push_back(counts[frame].instructions * 1e3);
            cycles.push_back(counts[frame].cycles() * 1e3);
        }
        List<double> pictureInstructions;
        List<double> pictureCycles;
        for (int frame = kPlayedFrames; frame < kPlayedFrames + kCountedPictures; ++frame) {
            pictureInstructions.push_back(counts[frame].instructions);
            pictureCycles.push_back(counts[frame].cycles());
        }
        std::printf("%s_instructions_k_p50 %.0f\n", name, percentile(instructions, 50));
        std::printf("%s_cycles_k_p50 %.0f\n", name, percentile(cycles, 50));
        std::printf("%s_cycles_k_p99 %.0f\n", name, percentile(cycles, 99));
        std::printf("%s_drawn_instructions_m %.1f\n", name, percentile(pictureInstructions, 50));
        std::printf("%s_drawn_cycles_m %.1f\n", name, percentile(pictureCycles, 50));
        std::fflush(stdout);
    }
};

/// The program again, on the simulator; its figures go to the same output.
void countAgain() {
    const auto folder = std::filesystem::temp_directory_path() / ("tidewell-counts-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const ScopeExit remove([&] { std::filesystem::remove_all(folder); });
    bench::runCounted(folder, bench::countingCommand(folder, std::filesystem::read_symlink("/proc/self/exe"), {}));
}

} // namespace
} // namespace tw

int main() {
    // Read when the device is made, and set over the environment's, so that every run shares out the work alike. The
    // bounds are a software rasteriser's: where there is a graphics processor, its work would not show.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    if (tw::bench::isCounting()) {
        // The simulator runs one thread at a time, and the rasteriser's own would only add their handing over.
        setenv("LP_NUM_THREADS", "0", 1);
        tw::FramesBench().TestBody();
        return 0;
    }
    setenv("LP_NUM_THREADS", tw::kRasteriserThreads, 1);
    tw::FramesBench().TestBody();
    tw::countAgain();
}
