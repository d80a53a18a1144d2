// Times a canvas of 2,000 images and labels: a frame in which nothing changed against one that rebuilds everything.
// Rasterising is off for these, so they are the processor's work alone.

#include "engine/ui/Canvas.h"
#include "base/Format.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/engine/EngineTest.h"

#include <cstdio>
#include <ctime>

namespace tw {
namespace {

// Fills a canvas with a grid of cells, draws it once, and then times frames under three loads: no
// change, one label marked as changed, and every image and label marked. The first drawing comes
// before the timing, so the idle figure does not carry the first build of the canvas. The three
// runs share that one canvas, and main calls the test body directly.
constexpr int kCells = 1000;
constexpr int kSprites = 20;
constexpr int kFrames = 200;

class CanvasBench : public EngineTest {
public:
    CanvasBench() : EngineTest({.width = 1280, .height = 720}) {}

    void TestBody() override {
        fillCanvas();
        screenshot();
        // Read straight after the screenshot, as the count belongs to that drawing.
        const int drawCalls = Graphics::statistics().drawCalls;
        const double idle = millisecondsPerFrame([] {});
        const double oneChanged = millisecondsPerFrame([this] { touch(*_labels.front()); });
        const double rebuild = millisecondsPerFrame([this] { touchEverything(); });
        std::printf("canvas_draw_calls %d\n", drawCalls);
        std::printf("canvas_idle_vs_rebuild %.5f\n", idle / rebuild);
        std::printf("canvas_idle_ms %.4f\ncanvas_one_change_ms %.3f\ncanvas_rebuild_ms %.3f\n", idle, oneChanged,
                    rebuild);
    }

private:
    void fillCanvas() {
        const Ref<SceneObject> root = spawn(format(R"(
Canvas:
children:
  - GridLayoutGroup:
      cellSize: [66, 60]
    children:
      - repeat: {0}
        components: [Image]
        children:
          - components: [Text])",
                                                   kCells));
        _canvas = root->getComponent<Canvas>();
        _images = root->getComponentsInChildren<Image>();
        _labels = root->getComponentsInChildren<Text>();
        List<Ptr<Sprite>> sprites;
        for (int i = 0; i < kSprites; ++i) {
            sprites.push_back(Sprite::fromSvg(
                format(R"(<svg viewBox="0 0 64 64"><rect width="64" height="64" rx="{0}" fill="#2FA7A0"/></svg>)", i)));
        }
        for (int i = 0; i < kCells; ++i) {
            // Images 0, 20, 40 and so on share a sprite, which makes 50 images for each of the 20.
            // The sprites differ in their corner radius, 0 to 19.
            _images[i]->setSprite(sprites[i % kSprites]);
            _labels[i]->setFontSize(34);
            _labels[i]->setText(std::to_string(i));
        }
    }

    // Reports a change without altering a field, so the contents stay the same from frame to frame
    // and only the work of rebuilding is added.
    static void touch(Graphic& graphic) { graphic.whenFieldsChanged(); }

    void touchEverything() {
        for (int i = 0; i < kCells; ++i) {
            touch(*_images[i]);
            touch(*_labels[i]);
        }
    }

    /// Of the frame itself, without the making of the changes.
    double millisecondsPerFrame(const std::function<void()>& change) {
        std::clock_t total = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            change();
            // The clock starts after the change, and it counts processor time, not time that
            // passed. With a million ticks to the second, 400,000 ticks over 200 frames come to 2
            // ms a frame.
            const std::clock_t start = std::clock();
            runFrames();
            _canvas->updateBatches();
            total += std::clock() - start;
        }
        return 1000.0 * double(total) / CLOCKS_PER_SEC / kFrames;
    }

    Ref<Canvas> _canvas;
    List<Ref<Image>> _images;
    List<Ref<Text>> _labels;
};

} // namespace
} // namespace tw

int main() {
    tw::CanvasBench().TestBody();
}
