// What a frame of the real game costs at 1280x720: the processor's own work, and the finished picture against one of
// four blended, textured layers over the whole screen. The map is measured at the lowest quality and at the next, the
// battles at the lowest; each quality is chosen as the settings window does, by a restart of the game. With
// TIDEWELL_SHOTS naming a folder, the last picture of each goes to its frames/.
//
// A picture is weighed by the processor time of all the process's threads, the software rasteriser's among them, and
// not by the time that passes: that would count the moments the machine gave to other programs, and how many cores
// were free to share the rasterising, which helps the plain fill more than a frame. The rasteriser's threads are
// fixed for the same reason, since each of them adds its own cost of sharing out the work, though their number hardly
// moves the ratios: with none, two or four they read alike.
//
// Processor time still moves with what else the machine does. Other programs' use of the shared caches and memory
// makes the same picture dearer by up to a third, in spells that come and go within a second, and a frame feels it
// more than the fill does. So each frame is weighed against the fills drawn just before and just after it, and the
// figure is the median of those ratios; the fill's own cost (`_fill_cpu_ms`) tells how busy the machine was.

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
#include "support/battle/MapBattle.h"
#include "support/game/ClanWars.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace tw {
namespace {

constexpr int kTimedFrames = 600;
constexpr int kDrawnFrames = 40;
/// Frames of play drawn before the measured ones: the scenes before them ran undrawn.
constexpr int kWarmingFrames = 2;
constexpr int kFillLayers = 4;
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
PictureCost finishedPicture(const std::function<void()>& draw) {
    const Graphics::KeptDrawing drawing;
    const auto start = std::chrono::steady_clock::now();
    const double processorAtStart = allThreadsMilliseconds();
    draw();
    Graphics::readPixels();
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
            throw Error("The pictures are weighed by processor time, but " + Graphics::deviceName() +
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
        List<double> processor;
        for (int frame = 0; frame < kTimedFrames; ++frame) {
            play(frame);
            // The stand-in answers what the last frame sent on this thread, before the frame: that is the server's
            // work, and it comes first so that the frame's own is timed alone.
            waitForNetwork();
            const double start = threadMilliseconds();
            runFrames();
            // What a drawn frame would add; a search of the scenes for the canvases would be the bench's own work.
            Canvas::updateAllBatches();
            processor.push_back(threadMilliseconds() - start);
        }
        // In turns, each frame between two fills: the state of the machine changes within a second, and a frame is
        // weighed against the fills of its own moment.
        List<double> elapsed;
        List<double> whole;
        List<double> fill;
        List<double> againstFill;
        DrawStatistics drawn;
        double fillBefore = finishedPicture(fillScreen).processor;
        for (int frame = 0; frame < kDrawnFrames; ++frame) {
            play(kTimedFrames + frame);
            // The stand-in answers first: its threads are the process's too, and their work is not the frame's.
            waitForNetwork();
            const PictureCost picture = finishedPicture([this] { runFrames(); });
            drawn = Graphics::statistics();
            const double fillAfter = finishedPicture(fillScreen).processor;
            elapsed.push_back(picture.elapsed);
            whole.push_back(picture.processor);
            fill.push_back(fillAfter);
            againstFill.push_back(2 * picture.processor / (fillBefore + fillAfter));
            fillBefore = fillAfter;
        }
        std::printf("%s_cpu_ms_p50 %.3f\n", name, percentile(processor, 50));
        std::printf("%s_cpu_ms_p99 %.2f\n", name, percentile(processor, 99));
        std::printf("%s_ms %.1f\n", name, percentile(elapsed, 50));
        std::printf("%s_drawn_cpu_ms %.1f\n", name, percentile(whole, 50));
        std::printf("%s_fill_cpu_ms %.1f\n", name, percentile(fill, 50));
        std::printf("%s_vs_fill %.2f\n", name, percentile(againstFill, 50));
        std::printf("%s_draws %d\n", name, drawn.drawCalls);
        std::printf("%s_triangles %d\n", name, drawn.triangles);
        std::fflush(stdout);
        saveShot(std::string("frames/") + name);
    }

    static void fillScreen() {
        const Ptr<Material> material = Material::create("Tidewell/Unlit");
        material->state.blend = BlendMode::Alpha;
        material->state.depthTest = false;
        material->state.cull = CullMode::Off;
        material->state.depthWrite = false;
        material->setColor(Color::white().withAlpha(0.5f));
        material->setMainTexture(Assets::load<Texture>("Textures/SeaPattern"));
        Graphics::setTarget(nullptr);
        Graphics::setView(RenderView::overlay());
        Graphics::clear(Color::black());
        for (int layer = 0; layer < kFillLayers; ++layer) {
            Graphics::drawMesh(*primitiveMesh(Primitive::Quad), *material,
                               Mat4::trs(Vec3(Screen::size() / 2), {}, Vec3(Screen::size(), 1)));
        }
    }
};

} // namespace
} // namespace tw

int main() {
    // Read when the device is made, and set over the environment's, so that every run shares out the work alike. The
    // bounds are a software rasteriser's: where there is a graphics processor, its work would not show.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("LP_NUM_THREADS", tw::kRasteriserThreads, 1);
    tw::FramesBench().TestBody();
}
