/*
 * Checks the placement helpers of GUIUtils against a layout small enough to work out by hand. Each
 * test moves or resizes the box or the panel, calls a helper, and compares the outcome in the
 * panel's units, whose origin is the panel's centre: the panel spans -200 to 200 across and -150
 * to 150 up. The rule met again and again is that left and bottom edges belong to an area while
 * right and top edges do not. The last test drives the shared touch input and has to lift its
 * finger again.
 */
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/events/Raycaster.h"
#include "game/data/Position.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "support/game/ScreenTest.h"

namespace tw {
namespace {

using namespace GUIUtils;

/// A box of 100 by 50 in a panel of 400 by 300 in the middle of the interface's canvas.
class Placement : public ScriptedScreenTest {
protected:
    void SetUp() override {
        // The base set-up goes first, because the panel is spawned into the global canvas.
        ScriptedScreenTest::SetUp();
        const Ref<SceneObject> panel =
            spawn("{name: Panel, size: [400, 300], children: [{name: Box, size: [100, 50]}]}",
                  GUICanvasGlobalContainer::globalCanvas());
        _panel = RectTransform::of(panel);
        _box = RectTransform::of(panel->findDescendant("Box"));
    }

    /// Where the box stands in the panel's units, its corners carried into the panel.
    Rect boxInPanel() const {
        // Going through world corners takes pivot, anchors and scale into account, so the result
        // is where the box is really seen. Unscaled and centred it gives Rect(-50, -25, 100, 50).
        Corners corners = _box->worldCorners();
        for (Vec3& corner : corners) {
            corner = _panel->inverseTransformPoint(corner);
        }
        return toRect(corners);
    }

    Ref<RectTransform> _panel;
    Ref<RectTransform> _box;
};

} // namespace

TEST_F(Placement, TheQuarterOfTheScreenCountsTheCentreAsLeftAndDown) {
    struct Case {
        Vec2 position;
        ScreenPart part;
    };
    // Zero on an axis falls to left or down: {0, 10} is up but still left, and {10, 0} is right
    // but still down.
    for (const Case& c : {Case{{0, 0}, ScreenPart::LeftDown},
                          {{0, 10}, ScreenPart::LeftUp},
                          {{10, 0}, ScreenPart::RightDown},
                          {{300, 200}, ScreenPart::RightUp},
                          {{-300, -200}, ScreenPart::LeftDown}}) {
        _panel->setAnchoredPosition(c.position);
        EXPECT_EQ(getScreenPart(_panel), c.part) << c.position.x << ", " << c.position.y;
        EXPECT_EQ(isLeft(c.part), !isRight(c.part));
        EXPECT_EQ(isUp(c.part), !isDown(c.part));
    }
    _panel->setAnchoredPosition({300, -200});
    // The longer overload also reports the place measured from the canvas's bottom left and bottom
    // right corners; a negative x from the right means the panel ends short of that edge.
    Vec2 fromLeft;
    Vec2 fromRight;
    EXPECT_EQ(getScreenPart(_panel, fromLeft, fromRight), ScreenPart::RightDown);
    EXPECT_GT(fromLeft.x, 0);
    EXPECT_LT(fromRight.x, 0) << "the panel's right edge lies inside the canvas";
    EXPECT_FLOAT_EQ(fromLeft.y, fromRight.y) << "both are measured from the bottom edge";
}

TEST_F(Placement, ACornerPutsTheBoxOutsideAndFillingInsetsItOnTheChosenSides) {
    // The direction {-1, 1} flips into the pivot (1, 0), the box's bottom right corner, which is
    // then pinned to the panel's top left at (-200, 150). The box therefore covers -300 to -200
    // across and 150 to 200 up.
    positionCorner(_box, {-1, 1});
    EXPECT_EQ(_box->pivot(), Vec2(1, 0));
    EXPECT_EQ(boxInPanel(), Rect(-300, 150, 100, 50)) << "left of and above the panel's top left corner";
    // Centres the pivot and not the box: with the pivot still at the bottom right, the box ends at
    // x 0 and starts at y 0.
    positionCenter(_box);
    EXPECT_EQ(boxInPanel(), Rect(-100, 0, 100, 50)) << "the pivot stays at the bottom right";

    struct Case {
        Slouch at;
        Vec2 offsetMin;
        Vec2 offsetMax;
    };
    for (const Case& c : {Case{Slouch::Beginning, {0, 0}, {10, 20}},
                          {Slouch::Center, {10, 20}, {-10, -20}},
                          {Slouch::Ending, {10, 20}, {0, 0}}}) {
        // Set anew each round, as filling has to put the scale back to one and would have nothing
        // to undo otherwise.
        _box->setLocalScale({2, 2, 2});
        fillParent(_box, false, {10, 20}, c.at);
        EXPECT_EQ(_box->offsetMin(), c.offsetMin) << static_cast<int>(c.at);
        EXPECT_EQ(_box->offsetMax(), c.offsetMax) << static_cast<int>(c.at);
        EXPECT_EQ(_box->localScale(), Vec3::one());
        EXPECT_FLOAT_EQ(_box->localPosition().z, 1);
    }
}

TEST_F(Placement, FillingByScaleCentresTheBoxAtTheParentsWidthAndKeepsWorldPlacementBelowIt) {
    // Starts from a corner anchor and an offset, so that the centred anchors and the zero position
    // checked below must come from the call.
    _box->setAnchors({0, 1}, {0, 1});
    _box->setAnchoredPosition({30, -40});
    fillParent(_box, true);
    // 400 / 100 gives 4, and the same factor goes to the height: 50 becomes 200, which leaves part
    // of the panel's 300 uncovered.
    EXPECT_FLOAT_EQ(_box->localScale().x, 4) << "as wide as the panel";
    EXPECT_FLOAT_EQ(_box->localScale().y, 4);
    EXPECT_EQ(_box->anchorMin(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(_box->anchorMax(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(_box->anchoredPosition(), Vec2());
    EXPECT_EQ(boxInPanel(), Rect(-200, -100, 400, 200));

    // A tooltip or a fly-out is often put under such a box by its place in the world.
    const Ref<RectTransform> pin = RectTransform::create("Pin", _box->object());
    const Vec3 wanted = _panel->transformPoint({120, 60, 0});
    // The pin's parent is scaled by 4, so the world position must be divided down on its way in:
    // 120, 60 in the panel is 30, 15 in the box.
    pin->setPosition(wanted);
    EXPECT_NEAR(Vec3::distance(pin->position(), wanted), 0, 0.01f);
}

TEST_F(Placement, ResizingKeepsTheEdgesAtThePivot) {
    _box->setPivot({0, 1});
    // Measured after the pivot is set, so that only the resizing lies between the two rectangles.
    // With the pivot at the top left, the box grows to the right and downwards.
    const Rect before = boxInPanel();
    setWidth(_box, 200);
    setHeight(_box, 100);
    const Rect after = boxInPanel();
    EXPECT_FLOAT_EQ(after.xMin(), before.xMin());
    EXPECT_FLOAT_EQ(after.yMax(), before.yMax());
    EXPECT_EQ(after.size(), Vec2(200, 100));
}

TEST_F(Placement, AreasHoldTheirLeftAndBottomEdgesButNotTheOthers) {
    const Rect area(0, 0, 10, 10);
    const auto corners = [](Vec2 min, Vec2 max) {
        return Corners{Vec3(min.x, min.y, 0), Vec3(min.x, max.y, 0), Vec3(max.x, max.y, 0), Vec3(max.x, min.y, 0)};
    };
    EXPECT_TRUE(containsAll(area, corners({0, 0}, {9.9f, 9.9f})));
    // The right corners stand at x 10, which is already outside, so not all four are held.
    EXPECT_FALSE(containsAll(area, corners({0, 0}, {10, 5})));
    // Just one corner touches the area, the top right one at (0, 0), and it counts because left
    // and bottom edges are held.
    EXPECT_TRUE(containsAny(area, corners({-5, -5}, {0, 0})));
    EXPECT_FALSE(containsAny(area, corners({10, 10}, {20, 20})));

    EXPECT_TRUE(include(_panel, _box));
    EXPECT_TRUE(overlaps(_panel, _box));
    // The box now spans 150 to 250 while the panel ends at 200.
    _box->setAnchoredPosition({200, 0});
    EXPECT_FALSE(include(_panel, _box)) << "half of it lies right of the panel";
    EXPECT_TRUE(overlaps(_panel, _box));
    // From 250 to 350 the box is clear of the panel, and the canvas rectangle below shows the same
    // span.
    _box->setAnchoredPosition({300, 0});
    EXPECT_FALSE(overlaps(_panel, _box));
    EXPECT_EQ(GetCanvasRect(_box, GUICanvasGlobalContainer::globalCanvas()), Rect(250, -25, 100, 50));
}

TEST_F(Placement, ScrollViewsJudgeCornersAgainstTheirViewportInTheCallersBuffer) {
    const Ref<SceneObject> list = spawn(R"(
        name: List
        size: [400, 300]
        ScrollRect: {}
        children:
          - name: _viewport
            fill: 0
            children:
              - {name: _content, fill: 0, children: [{name: Item, size: [100, 50]}]})",
                                        GUICanvasGlobalContainer::globalCanvas());
    const Ref<ScrollRect> scroll = list->getComponent<ScrollRect>();
    const Ref<RectTransform> item = RectTransform::of(list->findDescendant("Item"));
    struct Case {
        Vec2 position;
        bool any;
        bool all;
    };
    // The viewport spans -200 to 200 across and -150 to 150 up; the item is 100 by 50 round its centre.
    for (const Case& c : {Case{{0, 0}, true, true},
                          {{200, 0}, true, false},
                          {{250, 0}, false, false},
                          {{-250, 0}, true, false},
                          {{0, 175}, false, false},
                          {{0, -175}, true, false}}) {
        item->setAnchoredPosition(c.position);
        // Zeroed each round, so that the corners found in it afterwards were written by this call.
        Corners buffer{};
        EXPECT_EQ(containsAny(scroll, item, buffer), c.any) << c.position.x << ", " << c.position.y;
        EXPECT_EQ(buffer, item->worldCorners()) << "the buffer is left with the item's corners";
        EXPECT_EQ(containsAll(scroll, item, buffer), c.all) << c.position.x << ", " << c.position.y;
    }
}

TEST_F(Placement, SmallHelpersPlaceFromSpritesAndPositionsAndLeaveMissingArgumentsAlone) {
    const Ref<Image> image = _box->object()->addComponent<Image>();
    image->setSprite(
        Sprite::fromSvg(R"(<svg width="40" height="80" data-pivot="0.25 0.75"><rect width="40" height="80"/></svg>)"));
    // Takes the pivot declared in the sprite, 0.25 and 0.75, over to the rectangle of the image
    // that shows it.
    updatePivotFromSprite(image);
    EXPECT_EQ(_box->pivot(), Vec2(0.25f, 0.75f));
    updatePivotFromSprite(nullptr);
    image->setSprite(nullptr);
    updatePivotFromSprite(image);
    EXPECT_EQ(_box->pivot(), Vec2(0.25f, 0.75f)) << "no sprite leaves the pivot";

    const Ptr<Position2D> position = make<Position2D>(12, -34);
    setAnchoredPosition(image, position);
    EXPECT_EQ(_box->anchoredPosition(), Vec2(12, -34));
    // With either argument null the call does nothing, and the box keeps the place from the call
    // before.
    setAnchoredPosition(image, nullptr);
    setAnchoredPosition(nullptr, position);
    EXPECT_EQ(_box->anchoredPosition(), Vec2(12, -34));

    fixDiagramOverlap(_box->object());
    EXPECT_EQ(_box->anchoredPosition(), Vec2(12, -34)) << "only the depth moves";
    EXPECT_FLOAT_EQ(_box->localPosition().z, -10);
}

TEST_F(Placement, RaycastPointerTestsLookOnlyAtFingersThatAreDown) {
    const Ref<Raycaster> raycaster =
        GUICanvasGlobalContainer::globalCanvas()->object()->getOrAddComponent<GraphicRaycaster>();
    // A graphic raycast hits graphics and not bare rectangles, so the box needs an image.
    _box->object()->addComponent<Image>();
    const Ref<SceneObject> box = _box->object();
    const Vec2 onBox = pointOn(box);

    // Moves without pressing: the pointer hovers over the box, but no finger is down, so the
    // raycast version says no.
    Input::moveTouch(0, onBox);
    runFrames(1);
    EXPECT_TRUE(isPointerOver(_box)) << "the rectangle test follows the hovering mouse";
    EXPECT_FALSE(isPointerOver(raycaster, [&](SceneObject& hit) { return &hit == box.get(); }));

    Input::pressTouch(0, onBox);
    runFrames(1);
    EXPECT_TRUE(isPointerOver(raycaster, [&](SceneObject& hit) { return &hit == box.get(); }));
    // Being over something is not enough: the predicate must accept the hit. Without a raycaster
    // there are no hits to offer it, and the answer is no as well.
    EXPECT_FALSE(isPointerOver(raycaster, [](SceneObject&) { return false; }));
    EXPECT_FALSE(isPointerOver(Ref<Raycaster>(), [](SceneObject&) { return true; }));
    // A null entry in the list is passed over and the next raycaster is still asked.
    EXPECT_TRUE(isPointerOver(List<Ref<Raycaster>>{nullptr, raycaster}, _panel->object()))
        << "a hit on a descendant counts for the target";
    EXPECT_FALSE(isPointerOver(List<Ref<Raycaster>>{raycaster}, spawn("{name: Elsewhere, size: 10}")));
    // Input is shared, so the finger is lifted and the frames let the release go through before
    // the test ends.
    Input::releaseTouch(0, onBox);
    runFrames(2);
}

} // namespace tw
