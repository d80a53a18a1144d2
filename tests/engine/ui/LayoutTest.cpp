/*
 * Builds interface trees from short YAML texts, changes them, and compares the rectangles that
 * come out with worked numbers. Part of the tests place a rectangle by anchors, sides and sizes;
 * others check that its box on the screen is kept while nothing moves it and worked out again when
 * something does; the rest run rows, columns and grids. Changes to rectangles show at once, while
 * layout groups place their children when a frame runs or a rebuild is forced. Boxes are left,
 * top, width and height, counted from the parent's top left corner.
 */
#include "CanvasTest.h"

#include "engine/render/Camera.h"
#include "engine/ui/ScreenPoints.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace tw {
namespace {

using Box = std::array<int, 4>;

/// A sign in the world, seen by the main camera: "Sign/Panel/It" beside "Sign/Panel/Beside", and "Sign/Other".
class InterfaceLayout : public CanvasTest {
protected:
    void spawnSign() {
        spawn(R"(
children:
  - {name: Eye, tag: MainCamera, position: [0, 0, -10], Camera: {}}
  - name: Sign
    size: [400, 200]
    scale: 0.01
    Canvas: {mode: World}
    children:
      - {name: Panel, fill: 0, children: [{name: It, fill: [10, 20, 30, 40]}, {name: Beside, size: [50, 50]}]}
      - {name: Other, size: [300, 100]})");
        // Lets the new canvas and camera run a frame before a test measures anything on them.
        runFrames();
    }
};

TEST_F(InterfaceLayout, ShorthandsPlaceARectangle) {
    addContent({{"Filler.yaml", "{fill: 10}"}, {"Icon.svg", R"(<svg viewBox="0 0 30 40"></svg>)"}});
    // The four sides of a fill are left, top, right and bottom, so [10, 20, 30, 40] in 1000 by 600
    // leaves 1000 - 10 - 30 = 960 by 600 - 20 - 40 = 540. A side given as ~ is free, and the width
    // or height decides instead. Positions count upwards, so -20 from the top right corner means
    // 20 down. Without a pivot of its own a rectangle takes its anchor's, which is why the bottom
    // one with a centred pivot hangs half outside, at 600 - 50 = 550.
    const std::pair<std::string, Box> cases[] = {
        {"", {0, 0, 1000, 600}},
        {"fill: [10, 20, 30, 40]", {10, 20, 960, 540}},
        {"fill: [10, 20, 30, ~], height: 50", {10, 20, 960, 50}},
        {"fill: [~, 0, 30, 0], width: 80", {890, 0, 80, 600}},
        {"size: [200, 100]", {400, 250, 200, 100}},
        {"anchor: topRight, size: 100, position: [-10, -20]", {890, 20, 100, 100}},
        {"anchor: bottom, pivot: center, size: 100", {450, 550, 100, 100}},
        {"anchor: [0.5, 0, 1, 0.5], fill: 10", {510, 310, 480, 280}},
        {"fill: 10, pivot: topLeft", {10, 10, 980, 580}},
        {"anchor: topLeft, Image: {sprite: Icon}", {0, 0, 30, 40}},
        {"use: Filler", {10, 10, 980, 580}},
        {"use: Filler, anchor: left, size: [100, 200]", {0, 200, 100, 200}},
    };
    for (const auto& [keys, box] : cases) {
        const Ref<SceneObject> root = show("- {size: [1000, 600], children: [{name: It, " + keys + "}]}");
        EXPECT_EQ(boxOf("It"), box) << keys;
        // Every case uses the name "It", so the old tree has to go before the next one is looked
        // up.
        root->destroyNow();
    }
}

TEST_F(InterfaceLayout, ARectangleFollowsItsParentAndItsTwoViewsAgree) {
    show(R"(
- {name: Panel, size: [400, 200], children: [{name: It, anchor: topRight, size: 100}]}
- {name: Other, anchor: bottomLeft, size: 300})");
    const Ref<RectTransform> it = get<RectTransform>("It");
    // Corner 2 is the top right one. With two canvas units to a pixel, the panel's half size of
    // 200 by 100 gives 512 + 100 = 612 and 384 + 50 = 434.
    EXPECT_EQ(it->worldCorners()[2], Vec3(612, 434, 0));
    get<RectTransform>("Panel")->setSizeDelta({600, 200});
    EXPECT_EQ(it->worldCorners()[2], Vec3(662, 434, 0));

    // Puts the pivot, here the top right corner, on the parent's centre. Seen from the anchor in
    // the parent's top right corner that is half of 600 by 200 back, so both views must tell of
    // the same place.
    it->setLocalPosition({});
    EXPECT_EQ(it->anchoredPosition(), Vec2(-300, -100));
    const Rect before = it->screenRect();
    // Without a second argument the move keeps the rectangle where it is on the screen; with
    // false, as in later tests, it keeps its local values instead.
    it->object()->setParent(objectAt("Other"));
    EXPECT_EQ(it->screenRect(), before);
}

// The box is kept between measures: whatever moves the rectangle on the screen must show in the next one.
TEST_F(InterfaceLayout, AScreenBoxFollowsWhateverMovesTheRectangleOnTheScreen) {
    spawnSign();
    const Ref<RectTransform> it = get<RectTransform>("Sign/Panel/It");
    const Ref<Camera> eye = get<Camera>("Eye");
    // Corner by corner, as a single point is placed.
    const auto placedAnew = [&] {
        const std::array<Vec3, 4> corners = it->worldCorners();
        // Starts from the first corner and not from an empty rectangle at zero, which would
        // stretch the box to the screen's origin.
        Rect box(screenPointOf(corners[0], eye), {});
        for (const Vec3& corner : corners) {
            box = box.united({screenPointOf(corner, eye), {}});
        }
        return box;
    };
    // The changes add up, each applied on top of those before it, so the expected box is worked
    // out anew after every step.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"its own place",
         [&] {
             it->setAnchoredPosition({50, 0});
         }},
        {"its parent's size",
         [&] {
             get<RectTransform>("Sign/Panel")->setOffsets({0, 0}, {-100, 0});
         }},
        {"its parent's anchors",
         [&] {
             get<RectTransform>("Sign/Panel")->setAnchors({0, 0}, {0.5f, 1});
         }},
        {"the canvas's size",
         [&] {
             get<RectTransform>("Sign")->setSizeDelta({600, 300});
         }},
        {"the canvas's turn",
         [&] {
             get<RectTransform>("Sign")->setLocalEulerAngles({0, 30, 0});
         }},
        {"the camera's place",
         [&] {
             eye->transform()->setLocalPosition({1, 0.5f, -9});
         }},
        {"the camera's field of view", [&] { eye->fieldOfView = 35; }},
        {"the camera's part of the screen",
         [&] {
             eye->rect = {0, 0, 0.5f, 1};
         }},
        {"the camera's view set by hand",
         [&] {
             eye->worldToCameraOverride = Mat4::translate({0, 0, 12});
         }},
        {"the screen's size", [&] { resizeScreen(800, 600); }},
    };
    for (const auto& [change, make] : changes) {
        // Measuring first fills the kept box. Without this a stale one could not show.
        const Rect before = it->screenRect();
        make();
        const Rect after = it->screenRect();
        const Rect expected = placedAnew();
        // Makes sure the change really moved the box; otherwise the comparisons below would also
        // pass for a box that was never worked out again.
        EXPECT_NE(after, before) << change;
        EXPECT_NEAR(after.x, expected.x, 0.01f) << change;
        EXPECT_NEAR(after.y, expected.y, 0.01f) << change;
        EXPECT_NEAR(after.width, expected.width, 0.01f) << change;
        EXPECT_NEAR(after.height, expected.height, 0.01f) << change;
    }
}

// The box is kept while nothing it stands on changes, and worked out again, in the same frame, once something does.
TEST_F(InterfaceLayout, AScreenBoxIsWorkedOutAgainOnlyWhenItsRectangleOrPlaceChanged) {
    spawnSign();
    const Ref<RectTransform> it = get<RectTransform>("Sign/Panel/It");
    const Ref<RectTransform> panel = get<RectTransform>("Sign/Panel");
    // Counts how often a box is worked out because of one change. The counter is shared by all
    // rectangles and keeps growing, so just the difference tells: the first call brings the kept
    // box up to date, and the second adds 0 if it still holds or 1 if it does not.
    const auto measuresOf = [&](const std::function<void()>& change) {
        it->screenRect();
        const std::uint64_t before = RectTransform::screenBoxesWorkedOut();
        change();
        it->screenRect();
        return RectTransform::screenBoxesWorkedOut() - before;
    };
    // None of these is the rectangle itself or something above it, so its box must survive them.
    const std::pair<const char*, std::function<void()>> kept[] = {
        {"nothing", [] {}},
        {"a sibling's size",
         [&] {
             get<RectTransform>("Sign/Panel/Beside")->setSizeDelta({80, 80});
         }},
        {"another's place",
         [&] {
             get<RectTransform>("Sign/Other")->setAnchoredPosition({40, 0});
         }},
    };
    for (const auto& [change, make] : kept) {
        EXPECT_EQ(measuresOf(make), 0u) << change;
    }
    // These build on one another too. The second brings back an earlier size, which must count as
    // a change like any other, since the box kept by then belongs to the narrower panel.
    const std::pair<const char*, std::function<void()>> measured[] = {
        {"its parent's size",
         [&] {
             panel->setOffsets({0, 0}, {-100, 0});
         }},
        {"its parent's size back",
         [&] {
             panel->setOffsets({0, 0}, {0, 0});
         }},
        {"its parent's place",
         [&] {
             panel->setAnchoredPosition({0, 30});
         }},
        {"its parent put under another", [&] { panel->object()->setParent(objectAt("Sign/Other"), false); }},
    };
    for (const auto& [change, make] : measured) {
        const Rect before = it->screenRect();
        EXPECT_EQ(measuresOf(make), 1u) << change;
        EXPECT_NE(it->screenRect(), before) << change;
    }
    // Put back as it was, a box worked out under the other parent is not taken for the one it had.
    const Rect under = it->screenRect();
    panel->object()->setParent(objectAt("Sign"), false);
    panel->setAnchoredPosition({0, 0});
    // This call already works the box out again, so the count below starts from a fresh one and
    // must be 0.
    EXPECT_NE(it->screenRect(), under);
    EXPECT_EQ(measuresOf([] {}), 0u);
}

TEST_F(InterfaceLayout, ACanvasPutInsideAnotherGetsItsOwnPlaceBack) {
    show("- {name: Panel, size: [400, 200]}");
    const Ref<SceneObject> widget = spawn("{name: Widget, fill: 10, Canvas: {}}");
    // As a root canvas the widget is sized to the whole screen, 1024 by 768 pixels at two units
    // each, and its own fill has no effect.
    EXPECT_EQ(get<RectTransform>("Widget")->size(), Vec2(2048, 1536));
    // Inside another canvas the fill of 10 counts again: 400 - 20 = 380 by 200 - 20 = 180. The
    // scale set for the screen must be gone as well, or the widget would be shrunk twice.
    widget->setParent(objectAt("Panel"), false);
    EXPECT_EQ(boxOf("Widget"), (Box{10, 10, 380, 180}));
    EXPECT_EQ(widget->transform()->localScale(), Vec3::one());
}

TEST_F(InterfaceLayout, ARowGivesMinimumThenPreferredThenFlexibleRoom) {
    show(R"(
- name: Row
  size: [1000, 200]
  HorizontalLayoutGroup: {padding: [10, 20, 10, 20], spacing: 20, controlWidth: true, alignment: left}
  children:
    - {name: A, height: 100, LayoutElement: {minWidth: 100, preferredWidth: 300}}
    - {name: Badge, anchor: topRight, size: 50, LayoutElement: {ignoreLayout: true}}
    - {name: B, height: 60, LayoutElement: {preferredWidth: 200, flexibleWidth: 1}})");
    // The padding leaves 980 and the spacing 960. A and B prefer 300 and 200, and the 460 left
    // over goes to B, which alone is flexible: 200 + 460 = 660. Heights are not controlled, so A
    // is centred in the inner 160 at 20 + 30 = 50.
    EXPECT_EQ(boxOf("A"), (Box{10, 50, 300, 100}));
    EXPECT_EQ(boxOf("B"), (Box{330, 70, 660, 60}));
    // Ignored by the row, the badge stays at its own anchor and takes neither width nor spacing.
    EXPECT_EQ(boxOf("Badge"), (Box{950, 0, 50, 50}));

    // Now 340 - 20 - 20 = 300 is left for a minimum of 100 and a preferred 500. That is half of
    // the way between them, so A gets 100 + 200 / 2 = 200 and B gets 0 + 200 / 2 = 100.
    get<RectTransform>("Row")->setSizeOnAxis(0, 340);
    runFrames();
    EXPECT_EQ(boxOf("A"), (Box{10, 50, 200, 100}));
    EXPECT_EQ(boxOf("B"), (Box{230, 70, 100, 60}));

    // An inactive child gives up its spacing too, so B gets the whole inner width of 320.
    objectAt("A")->setActive(false);
    runFrames();
    EXPECT_EQ(boxOf("B"), (Box{10, 70, 320, 60}));
}

TEST_F(InterfaceLayout, AWrappingTextGrowsNestedFittedColumnsInOnePass) {
    show(R"(
- name: Outer
  width: 300
  VerticalLayoutGroup: {spacing: 10}
  ContentSizeFitter: {vertical: Preferred}
  children:
    - width: 300
      VerticalLayoutGroup: {padding: 20, controlWidth: true, controlHeight: true}
      ContentSizeFitter: {vertical: Preferred}
      children: [{name: Label, Text: {text: one, fontSize: 40}}]
    - {name: Footer, size: [300, 30]})");
    // One line of text is 50 high: with the padding of 20 above and below and the spacing of 10,
    // the footer starts at 100.
    EXPECT_EQ(boxOf("Footer")[1], 100);
    const Ref<Text> label = get<Text>("Label");
    label->setText("anchors aweigh sailors");
    EXPECT_EQ(boxOf("Footer")[1], 100) << "layout waits for the frame";
    runFrames();
    // The inner 260 breaks the text into three lines: 150 + 40 + 10 = 200. The label, the inner
    // column and the outer one must all have grown in the same pass, or the footer would still
    // stand higher.
    EXPECT_EQ(boxOf("Footer")[1], 200);

    const Ref<RectTransform> outer = get<RectTransform>("Outer");
    // A forced rebuild must work without a frame and under an inactive root: 90 for the column, 10
    // between and 30 for the footer make 130.
    objectAt("Root")->setActive(false);
    label->setText("one");
    LayoutRebuilder::forceRebuild(outer);
    EXPECT_EQ(outer->size().y, 130);
}

TEST_F(InterfaceLayout, AGridWrapsAtItsWidthOrFillsItsRows) {
    // Shared end of both grids: three repeated cells and a named fourth, whose place shows how the
    // grid wraps. It also closes the brace that each grid opens.
    const std::string cells = "ContentSizeFitter: {vertical: Preferred}, children: [{repeat: 3}, {name: Last}]}\n";
    show("- {name: Wide, width: 330, GridLayoutGroup: {cellSize: [100, 50], spacing: 10, alignment: top}, " + cells +
         "- {name: Tall, width: 330, GridLayoutGroup: {cellSize: [100, 50], rows: 3}, " + cells);
    // Three columns need 3 * 100 + 2 * 10 = 320 of the 330, and centring leaves 5 on the left. The
    // fourth cell opens the second row at 50 + 10 = 60.
    EXPECT_EQ(boxOf("Wide/Last"), (Box{5, 60, 100, 50}));
    EXPECT_EQ(boxOf("Wide")[3], 110);
    // With a fixed number of rows the cells run downwards: three fill the first column, and the
    // fourth starts the next one at the top.
    EXPECT_EQ(boxOf("Tall/Last"), (Box{100, 0, 100, 50}));
    EXPECT_EQ(boxOf("Tall")[3], 150);
}

} // namespace
} // namespace tw
