// Times a frame in which a carousel scrolls, for a long list against a short one. The long one is scrolled near its
// end, where a search through the data would cost most.

#include "game/gui/controls/carousel/Carousel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/gui/controls/carousel/CarouselScroller.h"
#include "support/game/GameTest.h"

#include <cstdio>
#include <ctime>
#include <numeric>

namespace tw {
namespace {

constexpr int kRounds = 20;
/// In each direction of a round; together with the step, some sixty rows.
constexpr int kFrames = 100;
constexpr float kStep = 100;
constexpr int kStartFromEnd = 90;

class Row : public Component, public ICarouselItem<int> {
public:
    void Init(const int& number) override { getComponentInChildren<Text>()->setText(std::to_string(number % 100)); }
};

class Rows : public ICarouselFactory<int> {
public:
    explicit Rows(Ref<SceneObject> row) : _row(std::move(row)) {}

    Ref<ICarouselItem<int>> Create(const Ref<RectTransform>& parent) override {
        return instantiate(_row, parent)->addComponent<Row>();
    }

private:
    Ref<SceneObject> _row;
};

class CarouselBench : public GameTest {
public:
    void TestBody() override {
        _canvas = spawn("{Canvas: {}, children: [{use: Kit/VerticalCarousel}]}")->getComponent<Canvas>();
        const Ptr<Rows> rows = make<Rows>(spawn("{extends: Kit/Row, children: [{use: Kit/BodyText}]}"));
        _carousel = make<Carousel<int>>(_canvas->getComponentInChildren<CarouselScroller>(), rows.get());
        // Not counted: this one rasterises the sprites and glyphs.
        millisecondsPerFrame(100);
        // In turns, so that both meet the same machine.
        double shortList = 0;
        double longList = 0;
        for (int round = 0; round < kRounds; ++round) {
            shortList += millisecondsPerFrame(100) / kRounds;
            longList += millisecondsPerFrame(10000) / kRounds;
        }
        std::printf("carousel_10000_vs_100 %.3f\ncarousel_frame_ms %.4f\n", longList / shortList, longList);
    }

private:
    double millisecondsPerFrame(int count) {
        List<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), 0);
        _carousel->Clear();
        _carousel->Init(numbers, false, {}, count - kStartFromEnd);
        runFrames(3);
        const std::clock_t start = std::clock();
        for (int frame = 0; frame < 2 * kFrames; ++frame) {
            _carousel->AddScrollDelta(0, frame < kFrames ? kStep : -kStep);
            runFrames();
            _canvas->updateBatches();
        }
        return 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC / (2 * kFrames);
    }

    Ref<Canvas> _canvas;
    Ptr<Carousel<int>> _carousel;
};

} // namespace
} // namespace tw

int main() {
    tw::CarouselBench().TestBody();
}
