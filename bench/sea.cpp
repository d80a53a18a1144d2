// Times whole frames of a sea with islands and ships at 1280 x 720, at each quality level and behind a dialog. Each
// figure is the median, in milliseconds, of the time that passed and of the processor time of all threads.

#include "base/Fields.h"
#include "base/Text.h"
#include "engine/render/Graphics.h"
#include "game/data/settings/IGameSettings.h"
#include "game/graphics/effects/BlurSettings.h"
#include "game/graphics/effects/ImageEffects.h"
#include "game/graphics/quality/IQualityManager.h"
#include "game/gui/core/IScreenManager.h"
#include "support/game/GameTest.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace tw {
namespace {

constexpr int kFrames = 21;

constexpr const char* kScene = R"(
children:
  - {use: Graphics/Morning}
  - {use: Graphics/PlaneOcean}
  - {use: Graphics/MainCamera, position: [0, 45, -50], rotation: [42, 0, 0]}
  - {model: Models/Islands/shallows_medium_a, position: [-22, 0, -4]}
  - {model: Models/Islands/shallows_large, position: [24, 0, 26]}
  - {model: Models/Islands/shallows_small_a, position: [-14, 0, 30]}
  - {model: Models/Ships/brig, position: [4, 0, -8], Buoyancy: {}}
  - {model: Models/Ships/galleon, position: [20, 0, -12], Buoyancy: {}})";

class SeaBench : public GameTest {
public:
    SeaBench() : GameTest({.engine = {.width = 1280, .height = 720}}) {}

    void TestBody() override {
        ScreenInstanceData screen;
        screen.logicScene = "Sea";
        for (const Quality quality : enumValues<Quality>()) {
            service<IGameSettings>()->settings()->graphics_quality = quality;
            service<IGameSettings>()->save();
            service<IQualityManager>()->initManager();
            const Ref<SceneObject> scene = spawn(kScene);
            const Ref<ImageEffects> effects = scene->getComponentInChildren<ImageEffects>();
            effects->applyScreen(screen);
            const std::string name = "sea_" + text::toLower(enumName(quality));
            measure(name);
            effects->setDofOverride(make<BlurSettings>());
            effects->mainCameraEnabled = false;
            measure(name + "_dialog");
            scene->destroyNow();
        }
    }

private:
    void measure(const std::string& name) {
        runFrames(2);
        const Graphics::KeptDrawing drawing;
        List<double> elapsed;
        List<double> processor;
        for (int frame = 0; frame < kFrames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            const std::clock_t ticks = std::clock();
            Graphics::renderFrame();
            // Reading the picture makes the device finish it.
            Graphics::readPixels();
            processor.push_back(1000.0 * static_cast<double>(std::clock() - ticks) / CLOCKS_PER_SEC);
            elapsed.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        elapsed.sort();
        processor.sort();
        std::printf("%s_ms %.1f\n%s_cpu_ms %.1f\n", name.c_str(), elapsed[kFrames / 2], name.c_str(),
                    processor[kFrames / 2]);
    }
};

} // namespace
} // namespace tw

int main() {
    // Read when the device is made. As many rasteriser threads as the frames bench has, so that a software
    // rasteriser's processor time is shared out alike whatever the machine's cores.
    setenv("LP_NUM_THREADS", "4", 1);
    tw::SeaBench().TestBody();
}
