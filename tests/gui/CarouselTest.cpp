/*
 * Drives carousels that show long lists of numbers through a few recycled views, and checks what
 * stands in view after flings, drags and jumps. The fixture's build() places a scroller from a kit
 * and sets a carousel on it, Init() then gives it the elements, and frames must run before the
 * positions mean anything. Positions are compared in the coordinates of the scroller's view. The
 * factory counts the views it makes, which is how the tests tell recycling from creation.
 */
#include "ControlsTest.h"
#include "base/Format.h"
#include "engine/ui/controls/Scrolling.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/gui/controls/carousel/CarouselScroller.h"
#include "game/gui/controls/carousel/ChatCarousel.h"

namespace tw {
namespace {

using testing::ElementsAre;

// Heights differ on purpose: multiples of three are 160 high and the others 100. A view handed
// from element 3 to element 4 must therefore change its size as well as its name.
class NumberView : public Component, public ICarouselItem<int> {
public:
    void Init(const int& number) override {
        object()->setName("Item" + std::to_string(number));
        getComponent<LayoutElement>()->setMinHeight(number % 3 == 0 ? 160 : 100);
    }
};

class Factory : public ICarouselFactory<int> {
public:
    Ref<ICarouselItem<int>> Create(const Ref<RectTransform>& parent) override {
        // A count that stands still while the list scrolls shows that the views are used again.
        ++made;
        const Ref<RectTransform> rect = RectTransform::create("Item", parent);
        rect->setSizeDelta({200, 200});
        rect->object()->addComponent<LayoutElement>();
        return rect->object()->addComponent<NumberView>();
    }

    int made = 0;
};

class CarouselTest : public ControlsTest {
protected:
    // `more` is pasted inside the braces of the description, so it has to begin with a comma. An
    // earlier scroller is left standing: a test that builds twice destroys the old one itself.
    void build(const std::string& kit, const std::string& more = {}, float width = 720) {
        scroller = place<CarouselScroller>("{extends: Kit/" + kit + ", name: List, size: [" + format("{0}", width) +
                                           ", 900]" + more + "}");
        carousel = make<Carousel<int>>(scroller, factory.get());
    }

    // The element must have a view at the moment, since the result of itemOf is dereferenced
    // unchecked.
    tw::Rect boundsOf(int number) const {
        return Scrolling::boundsIn(*scroller->ViewRect(), *carousel->itemOf(number)->Rect());
    }

    /// The elements in view, in the order of their objects.
    List<int> inView() const {
        List<int> numbers;
        for (const Ref<NumberView>& view : scroller->getComponentsInChildren<NumberView>()) {
            // Overlap is enough, so an element that is only partly in view counts too.
            if (scroller->ViewRect()->rect().overlaps(Scrolling::boundsIn(*scroller->ViewRect(), *view->Rect()))) {
                numbers.push_back(view->Data());
            }
        }
        return numbers;
    }

    // One flick stops short of the end of a long list, so there are twelve with a second for each
    // to run, and two seconds more for the last to settle.
    void flickOften(Vec2 distance) {
        for (int flicks = 0; flicks < 12; ++flicks) {
            flick("List", distance);
            runSeconds(1);
        }
        runSeconds(2);
    }

    Ptr<Factory> factory = make<Factory>();
    Ref<CarouselScroller> scroller;
    Ptr<Carousel<int>> carousel;
};

TEST_F(CarouselTest, FlingsReachBothEndsWithTheViewsFirstMade) {
    build("VerticalCarousel");
    int ends = 0;
    carousel->swapEnd += [&] { ++ends; };
    carousel->Init(upTo(30));
    runFrames(2);
    EXPECT_THAT(inView(), ElementsAre(0, 1, 2, 3, 4));
    // Five views are in sight and two more stand ready; the same seven must serve all 30 elements
    // there and back.
    EXPECT_EQ(factory->made, 7);

    flickOften({0, 200});
    EXPECT_THAT(inView(), ElementsAre(25, 26, 27, 28, 29));
    // At either end the outermost element keeps the list's padding of 16 from the edge of the
    // view.
    EXPECT_NEAR(boundsOf(29).yMin(), scroller->ViewRect()->rect().yMin() + 16, 0.5);
    EXPECT_GT(ends, 0);

    flickOften({0, -200});
    EXPECT_NEAR(boundsOf(0).yMax(), scroller->ViewRect()->rect().yMax() - 16, 0.5);
    EXPECT_EQ(factory->made, 7);
}

// Views are swapped from one end to the other during the scroll, and the content is shifted to
// make up for it. After each step a watched element must have moved by the step alone, within 0.1,
// whichever swaps took place.
TEST_F(CarouselTest, SwapsMoveNothingOnTheScreen) {
    for (const std::string kit : {"VerticalCarousel", "GridCarousel", "HorizontalCarousel", "ChatCarousel"}) {
        SCOPED_TRACE(kit);
        build(kit);
        const bool isChat = kit == "ChatCarousel";
        if (isChat) {
            // The chat takes the scroller over from the plain carousel that build() made. It opens
            // at its newest element, so its way into the list is the opposite of the other
            // vertical ones.
            carousel = make<ChatCarousel<int>>(scroller, factory.get(), nullptr, std::nullopt, 4);
        }
        carousel->Init(upTo(200), isChat);
        runFrames(3);
        const int axis = scroller->axis();
        const float onward = axis == 0 || isChat ? -30 : 30;
        // A hundred steps of 30 go 3000 units into the list and ninety come back 2700, so swaps
        // happen in both directions and the start is not reached again.
        for (int step = 0; step < 190; ++step) {
            const float delta = step < 100 ? onward : -onward;
            // The middle element is watched, as one at the edge could lose its view in this very
            // step.
            const int watched = inView()[inView().count() / 2];
            const float before = boundsOf(watched).min()[axis];
            carousel->AddScrollDelta(delta, delta);
            runFrames();
            ASSERT_NEAR(boundsOf(watched).min()[axis] - before, delta, 0.1) << "step " << step;
        }
        scroller->object()->destroyNow();
    }
}

// In rows of three, 31 elements leave number 30 alone in the eleventh row. It must stand in the
// first column, under 27, and the cells it leaves over must be back in use when the first five
// rows return.
TEST_F(CarouselTest, AGridParksWhatItsLastRowLeavesOverAndTakesItBack) {
    build("GridCarousel");
    carousel->Init(upTo(31));
    flickOften({0, 200});
    EXPECT_EQ(inView().back(), 30);
    EXPECT_EQ(boundsOf(30).x, boundsOf(27).x);

    flickOften({0, -200});
    EXPECT_EQ(inView(), upTo(15));
    EXPECT_EQ(boundsOf(0).x, boundsOf(3).x);
}

TEST_F(CarouselTest, AFlexibleGridRowHoldsTheCellsThatFitInsideItsPadding) {
    build("GridCarousel");
    // What the kit's frame takes from the width of 720. Adding it to a case's width gives a view
    // of exactly that size.
    const float inset = 720 - scroller->ViewRect()->size().x;
    scroller->object()->destroyNow();
    // Cells of 200 with spacing 16: three fill 632 exactly, a padding of 16 a side takes 32 more, and a view narrower
    // than one cell still has a row of one.
    const struct {
        float view;
        int padding;
        int columns;
    } cases[] = {{632, 0, 3}, {631, 0, 2}, {664, 16, 3}, {660, 16, 2}, {150, 0, 1}};
    for (const auto& each : cases) {
        SCOPED_TRACE(format("{0} with padding {1}", each.view, each.padding));
        build("GridCarousel",
              ", override: {_content: {GridLayoutGroup: {padding: " + std::to_string(each.padding) + "}}}",
              each.view + inset);
        carousel->Init(upTo(12));
        runFrames(2);
        const Ref<GridLayoutGroup> grid = scroller->Content()->getComponent<GridLayoutGroup>();
        EXPECT_EQ(grid->columns(), each.columns);
        // The view of 150 is left out, because its single cell of 200 cannot be whole.
        if (each.view >= 200) {
            EXPECT_LE(RectTransform::of(scroller->Content()->object()->child(each.columns - 1))->screenRect().xMax(),
                      scroller->ViewRect()->screenRect().xMax() + 0.5f)
                << "the last column is whole";
        }
        scroller->object()->destroyNow();
    }
}

TEST_F(CarouselTest, ALoopedOneStartsRoundItsElementAndWraps) {
    build("HorizontalCarousel", ", CarouselHorizontalScroller: {Looped: true}");
    carousel->Init(upTo(10), false, {}, 1);
    runFrames(3);
    EXPECT_THAT(inView(), ElementsAre(9, 0, 1, 2));
    // Forty steps of 54 make 2160, one full lap of ten elements at 216 each, so the same four must
    // be in view again.
    for (int step = 0; step < 40; ++step) {
        carousel->AddScrollDelta(54, 0);
        runFrames();
    }
    EXPECT_THAT(inView(), ElementsAre(9, 0, 1, 2));
}

// Requests made before a frame has run replace each other: 500 overtakes 3, whose callback is
// never called. 5000 lies beyond the 1000 elements, so it is refused and leaves the request for
// 500 in force.
TEST_F(CarouselTest, ScrollToRebuildsRoundAFarElement) {
    build("VerticalCarousel", ", CarouselVerticalScroller: {Movement: Clamped}");
    carousel->Init(upTo(1000));
    List<int> arrived;
    carousel->ScrollTo(3, [&] { arrived.push_back(3); });
    carousel->ScrollTo(500, [&] { arrived.push_back(500); });
    EXPECT_FALSE(carousel->ScrollTo(5000, [&] { arrived.push_back(5000); }));
    runFrames(3);
    EXPECT_THAT(arrived, ElementsAre(500));
    EXPECT_NEAR(boundsOf(500).yMax(), scroller->ViewRect()->rect().yMax(), 0.1);

    // The last element cannot rise to the top of a clamped list, which stops with its final five
    // in view.
    carousel->ScrollTo(999);
    runFrames(3);
    EXPECT_THAT(inView(), ElementsAre(995, 996, 997, 998, 999));
}

// The lock holds the content still against both finger and wheel, yet the drag is still reported
// to onScrollDrag.
TEST_F(CarouselTest, TheFingerMovesItUnlessLocked) {
    build("VerticalCarousel");
    carousel->Init(upTo(30));
    float dragged = 0;
    scroller->onScrollDrag += [&](Vec2 delta) { dragged += delta.y; };
    scroller->Locked = true;
    drag("List", {0, 200});
    turnWheel("List", -1);
    EXPECT_EQ(scroller->Content()->anchoredPosition(), Vec2());
    EXPECT_GT(dragged, 150);

    scroller->Locked = false;
    turnWheel("List", -1);
    EXPECT_NEAR(scroller->Content()->anchoredPosition().y, 160, 0.1);
    drag("List", {0, 180});
    // The wheel's 160 units and the drag together carry elements 0 and 1, 160 and 100 high, out of
    // view.
    EXPECT_EQ(inView().front(), 2);
}

TEST_F(CarouselTest, TheRoutineMakesOneViewAFrameAndStopsWhenCleared) {
    build("VerticalCarousel");
    int finished = 0;
    carousel->onInitEnd += [&] { ++finished; };
    const CarouselSettings slowly{.initWithRoutine = true, .animateOnSpawn = true};
    carousel->Init(upTo(30), false, {}, {}, slowly);
    runFrames(3);
    // Three frames have made three views. Clear must end the routine as well as remove them, or
    // the ten frames that follow would make more.
    carousel->Clear();
    runFrames(10);
    EXPECT_EQ(factory->made, 3);
    EXPECT_EQ(scroller->Content()->object()->childCount(), 0);

    carousel->Init(upTo(30), false, {}, {}, slowly);
    runFrames(10);
    EXPECT_THAT(inView(), ElementsAre(0, 1, 2, 3, 4));
    // Only the second filling ran to its end; the cleared one must not report.
    EXPECT_EQ(finished, 1);
}

TEST_F(CarouselTest, ANewMessageShowsOnlyWhileTheNewestAreInView) {
    build("ChatCarousel");
    const auto chat = make<ChatCarousel<int>>(scroller, factory.get(), nullptr, std::nullopt, 10);
    // The fixture lets go of the plain carousel, so that the chat alone works the scroller.
    carousel = chat;
    chat->Init(List<int>(), true);
    for (int message = 1; message <= 60; ++message) {
        chat->InsertNewMessage(message, false);
        runFrames();
        ASSERT_EQ(inView().back(), message);
    }
    // Sixty messages pass through fewer than fourteen views.
    EXPECT_LT(factory->made, 14);
    EXPECT_EQ(chat->GetFirstVisibleElement(), 60);

    // Away from the newest message, an arrival must leave the reader's place alone. The five
    // seconds let the fling die out before that place is noted.
    flick("List", {0, -200});
    runSeconds(5);
    const List<int> history = inView();
    chat->InsertNewMessage(61, false);
    runFrames();
    EXPECT_EQ(inView(), history);
    flickOften({0, 200});
    EXPECT_EQ(inView().back(), 61);
}

} // namespace
} // namespace tw
