/*
 * Drives a test canvas with simulated taps, drags, touches, wheel turns and the Enter key, and
 * checks which object receives which pointer events and in what order. Small logging components
 * are added to scene objects and write short words as the event system calls them; a test then
 * takes the words as one line, which also empties the log for the next step. Other tests ask the
 * event system directly what lies in front at a point, or count the clicks of buttons. The screen
 * is 1024 by 768 and the canvas has two units to a pixel, so a size of 100 covers 50 pixels.
 */
#include "CanvasTest.h"

#include "base/Text.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/TapHolds.h"

namespace tw {
namespace {

/// Writes down the events of a press; repeats count once.
class PressLog : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    // Keeps the record itself, not a copy of its values, so a test can read where the pointer went
    // after the press. The list gets one entry for a press and is not emptied by take().
    void onPointerDown(PointerEventData& event) override {
        pointers.push_back(&event);
        note("down");
    }
    void onPointerUp(PointerEventData&) override { note("up"); }
    void onPointerClick(PointerEventData& event) override { note("click" + std::to_string(event.clickCount)); }

    // Leaves an empty list behind, so the next call returns just what happened since this one.
    std::string take() { return text::join(std::exchange(_events, {}), " "); }

    List<Ptr<PointerEventData>> pointers;

protected:
    // Compares with the last word alone: drag, drag, drag becomes one "drag", while down, up, down
    // keeps both downs. The number of frames a drag lasts therefore does not change the log.
    void note(const std::string& event) {
        if (_events.empty() || _events.back() != event) {
            _events.push_back(event);
        }
    }

private:
    List<std::string> _events;
};

// Takes drags as well as presses, so a drag that starts on a child without drag handlers bubbles
// up to it.
class DragLog : public PressLog, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void onBeginDrag(PointerEventData&) override { note("begin"); }
    void onDrag(PointerEventData&) override { note("drag"); }
    void onEndDrag(PointerEventData&) override { note("end"); }
};

/// Zooms by two fingers, as the map does.
class PinchLog : public DragLog, public IPinchHandler {};

// Takes drops but no drags, which makes it a target and not a source: a pointer dragged from
// elsewhere reports entering, dropping and leaving.
class DropLog : public PressLog, public IPointerEnterHandler, public IPointerExitHandler, public IDropHandler {
public:
    void onPointerEnter(PointerEventData&) override { note("enter"); }
    void onPointerExit(PointerEventData&) override { note("exit"); }
    void onDrop(PointerEventData&) override { note("drop"); }
};

class PointerEventsTest : public CanvasTest {
protected:
    // Names the object a pointer at this screen point, in pixels, would reach, or gives "nothing"
    // when the ray hits none.
    std::string frontAt(Vec2 point) {
        const Ref<SceneObject> front = EventSystem::current().raycast(point).object;
        return front ? front->name() : "nothing";
    }
};

TEST_F(PointerEventsTest, GesturesArriveInOrderAndBubble) {
    show(R"(
- {name: Map, size: 800, Image: {}, children: [{name: Pin, size: 100, Image: {}}]}
- {name: Bin, anchor: right, size: 200, Image: {}})");
    const Ref<DragLog> map = objectAt("Map")->addComponent<DragLog>();
    const Ref<DropLog> bin = objectAt("Bin")->addComponent<DropLog>();
    tap("Pin");
    // The second tap follows at once, so it raises the click count to 2 instead of starting again
    // at 1.
    tap("Pin");
    EXPECT_EQ(map->take(), "down up click1 down up click2");

    // A second's pause ends the run of taps, so the next click counts as 1.
    runSeconds(1);
    // Five pixels are too few to begin a drag, so the press stays a plain click.
    drag("Pin", {5, 0});
    EXPECT_EQ(map->take(), "down up click1");
    // Map covers x from 312 to 712, and the pointer is let go at 512 + 100 = 612, still over it.
    // The object that was pressed therefore gets its click even though it was dragged.
    drag("Pin", {100, 0});
    EXPECT_EQ(map->take(), "down begin drag up click1 end");
    EXPECT_EQ(map->pointers.back()->position, Vec2(612, 384)) << "the record given at the press stays live";

    // Bin lies outside Map, so the release is no click for Map. Bin hears the drop before the
    // exit, and Map's end comes last.
    dragBetween(pointOn("Pin"), pointOn("Bin"));
    EXPECT_EQ(map->take(), "down begin drag up end");
    EXPECT_EQ(bin->take(), "enter drop exit");

    // Pin now takes presses itself, so Map no longer hears down or up. Pin has no drag handler,
    // though, so the drag still goes to Map.
    const Ref<PressLog> pin = objectAt("Pin")->addComponent<PressLog>();
    drag("Pin", {15, 0});
    EXPECT_EQ(pin->take(), "down up") << "dragging its parent takes the click away";
    EXPECT_EQ(map->take(), "begin drag end");
}

TEST_F(PointerEventsTest, CancelledAndSecondFingersDoNotClick) {
    show("- {name: Box, size: 200, Image: {}}");
    const Ref<PressLog> log = objectAt("Box")->addComponent<PressLog>();
    const Vec2 box = pointOn("Box");
    Input::pressTouch(0, box);
    // A cancelled touch still ends with an up, so a handler can undo its pressed look, but it
    // gives no click.
    Input::cancelTouches();
    runFrames(2);
    EXPECT_EQ(log->take(), "down up");

    EventSystem::current().firstFingerClicksOnly = true;
    // Finger 1 is pressed with the setting on: it gets down and up like any finger, and just the
    // click is withheld.
    Input::pressTouch(1, box);
    Input::releaseTouch(1, box);
    runFrames(2);
    EXPECT_EQ(log->take(), "down up");
}

TEST_F(PointerEventsTest, RaycastsRespectOrderMasksAndGroups) {
    show(R"(
- name: Above
  size: 100
  position: [0, 400]
  Canvas: {overrideSorting: true, sortingOrder: 5}
  GraphicRaycaster: {}
  Image: {}
- {name: Inner, size: 100, position: [0, -400], Canvas: {}, GraphicRaycaster: {}, Image: {}}
- {name: Back, Image: {color: clear}}
- {name: Mask, size: 100, RectMask: {}, CanvasGroup: {}, children: [{name: Big, size: 400, Image: {}}]}
- {name: Glass, Image: {raycastTarget: false}})");
    // Above stands 400 canvas units, or 200 pixels, over the centre: 384 + 200 = 584. Its own
    // sorting order puts it before Back, which comes later and fills the screen.
    EXPECT_EQ(frontAt({512, 584}), "Above");
    // Inner has a canvas of its own but does not override the sorting, so it keeps its place in
    // the tree and Back covers it. Back is hit although its colour is clear.
    EXPECT_EQ(frontAt({512, 184}), "Back");
    EXPECT_EQ(frontAt({512, 384}), "Big");
    // Big reaches from 412 to 612, but its mask shows just 487 to 537. At 580 the pointer is
    // inside Big and outside the mask, so it falls through to Back.
    EXPECT_EQ(frontAt({580, 384}), "Back");
    // A scale of zero in depth leaves the object's matrix without an inverse, yet its flat face
    // must still be hit.
    objectAt("Big")->transform()->setLocalScale({1, 1, 0});
    EXPECT_EQ(frontAt({512, 384}), "Big");
    // The group stands on the parent and takes its children out of the raycast too.
    get<CanvasGroup>("Mask")->setBlocksRaycasts(false);
    EXPECT_EQ(frontAt({512, 384}), "Back");
    // Back now lies under the pointer, so the helper throws instead of tapping another object
    // unnoticed.
    EXPECT_THROW(tap("Big"), Error);
}

TEST_F(PointerEventsTest, CollidersAreHitBehindTheInterfaceAtAnyRenderResolution) {
    spawn(R"(
children:
  - {name: Eye, Camera: {}, PhysicsRaycaster: {}}
  - {name: Island, position: [3, 2, 10], children: [{BoxCollider: {}}]})");
    const Ref<PressLog> log = objectAt("Island")->addComponent<PressLog>();
    // The point is taken in screen pixels before the camera draws into a texture of 640 by 480, so
    // the same point must still find the island afterwards. The collider sits on a child, and the
    // press bubbles up to the log.
    const Vec2 point = pointOn("Island");
    get<Camera>("Eye")->targetTexture = make<RenderTexture>(640, 480);
    tapAt(point);
    EXPECT_EQ(log->take(), "down up click1");
    show("- {name: Cover, Image: {}}");
    EXPECT_EQ(frontAt(point), "Cover");
}

TEST_F(PointerEventsTest, TheWheelPinchesWhatDoesNotScroll) {
    show("- {name: Map, Image: {}}");
    const Ref<PinchLog> map = objectAt("Map")->addComponent<PinchLog>();
    turnWheel("Map", 2);
    runSeconds(1);
    // Two fingers take part, but their equal events follow one another and the log folds them
    // together. The two records below show that there were two presses.
    EXPECT_EQ(map->take(), "down begin drag up end");
    ASSERT_EQ(map->pointers.count(), 2);
    const PointerEventData& a = *map->pointers[0];
    const PointerEventData& b = *map->pointers[1];
    // The fingers must end more than 1.2 times as far apart as they were pressed, which a handler
    // reads as zooming in.
    EXPECT_GT(Vec2::distance(a.position, b.position), 1.2f * Vec2::distance(a.pressPosition, b.pressPosition));
}

TEST_F(PointerEventsTest, TheWheelLeavesADragHandlerThatDoesNotPinch) {
    // Two made-up fingers would move a slider's knob to one of them, or turn a model.
    show("- {name: Map, Image: {}, children: [{name: Knob, size: 200, Image: {}}]}");
    objectAt("Map")->addComponent<PinchLog>();
    const Ref<DragLog> knob = objectAt("Map/Knob")->addComponent<DragLog>();
    turnWheel("Map/Knob", 2);
    runSeconds(1);
    EXPECT_EQ(knob->take(), "");
    EXPECT_TRUE(knob->pointers.empty());
}

// A control whose tap began something that holds it takes no tap, by finger or by Enter, until a moment after the hold
// is let go, or until it runs out or is dropped; a tap delivered inside another's belongs to both, and the other
// controls take theirs meanwhile.
TEST_F(PointerEventsTest, AHeldControlTakesNoTap) {
    show(R"(
- {name: Order, anchor: left, size: 200, Image: {}, Button: {}}
- {name: Other, anchor: right, size: 200, Image: {}, Button: {}})");
    const Ref<Button> order = get<Button>("Order");
    const Ref<Button> other = get<Button>("Other");
    // Owns the holds: a hold whose last pointer is dropped ends at once, so the handler has to
    // store what it gets.
    List<Ptr<TapHold>> holds;
    int orders = 0;
    int others = 0;
    order->onClick += [&] {
        ++orders;
        // Names no control, because the hold falls on whatever control's tap is being delivered at
        // that moment.
        holds.push_back(TapHolds::holdTapped(5));
    };
    other->onClick += [&] { ++others; };

    tap("Order");
    tap("Order");
    tap("Other");
    order->select();
    pressEnter();
    EXPECT_EQ(orders, 1);
    EXPECT_EQ(others, 1) << "another control takes its taps";
    TapHolds::letGo(holds.back());
    // The two waits add up to the whole settling time, with one Enter before its end and one after
    // it.
    runSeconds(TapHolds::kSettlingSeconds * 0.8f);
    pressEnter();
    EXPECT_EQ(orders, 1) << "let go, it settles for a moment";
    runSeconds(TapHolds::kSettlingSeconds * 0.2f);
    pressEnter();
    EXPECT_EQ(orders, 2) << "and then takes the next";

    // The second order took a new hold of five seconds, which is never let go here and has to end
    // by itself.
    runSeconds(5);
    tap("Order");
    EXPECT_EQ(orders, 3) << "a hold runs out";
    EXPECT_TRUE(holds.back()) << "even while it is kept";

    // A dropped hold is gone at once. A control that forwards its tap to another is held with it.
    holds.clear();
    // Delivers Order's click inside Other's, so the hold taken there covers both. The first tap
    // makes the fourth order, and the second is refused at Other.
    other->onClick += [&] { TapHolds::deliver(order->object(), [&] { order->onClick(); }); };
    tap("Other");
    tap("Other");
    EXPECT_EQ(orders, 4);
    EXPECT_TRUE(TapHolds::isHeld(other->object()));
    EXPECT_FALSE(TapHolds::holdTapped(5)) << "between taps, nothing is held";
}

TEST_F(PointerEventsTest, AHandlerMayThrowOrDestroyItsObject) {
    show("- {name: Ok, size: 200, Image: {}, Button: {}}");
    const Ref<Button> button = get<Button>("Ok");
    // The handler destroys the button while its click is still being delivered, then throws. The
    // event system has to get through both, and the error is reported where expectError() finds
    // it.
    button->onClick += [button] {
        button->object()->destroyNow();
        throw Error("mutiny");
    };
    tap("Ok");
    expectError("mutiny");
    // A Ref turns false once its object is destroyed, even though this copy still exists.
    EXPECT_FALSE(button);
}

} // namespace
} // namespace tw
