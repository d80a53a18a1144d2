/*
 * Turns a path or an object into touches, keys and label checks, as a player would make or see
 * them. A gesture first gets its point from `pointOn`, which retries `reachablePoint` frame by
 * frame until a raycast at one of the candidate points arrives at the object. Taps, holds, drags
 * and flicks then go through `dragBetween` to `play`, which a pinch calls directly with two
 * fingers; it presses, moves and releases, running frames in between. The label functions start
 * from `visibleLabels` and compare what is drawn with boxes, masks and the screen.
 */
#include "support/engine/EngineTest.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/device/Screen.h"
#include "engine/input/OnScreenKeyboard.h"
#include "engine/render/Camera.h"
#include "engine/render/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScreenPoints.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/TapHolds.h"
#include "support/engine/TapPoint.h"

namespace tw {
namespace {

// At 0.02 s a frame, a gesture waits up to 250 frames for its target.
constexpr float kPatienceSeconds = 5;
constexpr float kGestureSeconds = 0.2f;
constexpr float kRestSeconds = 1;
// Pixels from the centre to each finger, so a pinch begins with the fingers 120 apart.
constexpr float kPinchSpread = 60;

/// The middle first, then other places in case the middle is covered.
List<Vec2> candidatePoints(const SceneObject& object) {
    static constexpr std::array kPlaces = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    List<Vec2> points;
    for (const Ref<RectTransform>& rect : object.getComponentsInChildren<RectTransform>()) {
        const Rect area = rect->screenRect().intersection({{}, Screen::size()});
        // Goes through a grid of 25 places, across first: index 0 is the middle (0.5, 0.5), index
        // 1 is (0.3, 0.5) and index 7 is (0.7, 0.3). A rectangle with no part on the screen adds
        // none.
        for (std::size_t i = 0; i < kPlaces.size() * kPlaces.size() && !area.empty(); ++i) {
            points.push_back(area.pointAt({kPlaces[i % kPlaces.size()], kPlaces[i / kPlaces.size()]}));
        }
        // The first rectangle that is at least partly on the screen supplies all the points; later
        // ones are tried only while there are none.
        if (!points.empty()) {
            break;
        }
    }
    for (const Ref<Collider>& collider : object.getComponentsInChildren<Collider>()) {
        const Bounds bounds = collider->bounds();
        for (const Ref<Camera>& camera : Camera::all()) {
            for (const float height : kPlaces) {
                // Five points on the vertical line through the middle of the bounds: 0.5 gives the
                // centre, 0.1 a point 40% of the height below it. Every camera contributes its
                // own, and the raycast in `reaches` decides later which of them count.
                points.push_back(screenPointOf(bounds.center + Vec3::up() * (bounds.size.y * (height - 0.5f)), camera));
            }
        }
    }
    return points.filter([](Vec2 point) { return Rect({}, Screen::size()).contains(point); });
}

/// A part of a button that takes no touches itself, such as its icon, is reached through the button.
bool reaches(Vec2 point, const Ref<SceneObject>& object) {
    const Ref<SceneObject> front = EventSystem::current().raycast(point).object;
    const Ref<SceneObject> button = PointerEvents::findHandler(object, PointerEvent::Click);
    // For an icon that lets touches through, `front` is the button behind it and both lead to the
    // same click handler. The test for a null `button` keeps two objects without a handler from
    // counting as a match.
    return front &&
           (front->isChildOf(object) || (button && button == PointerEvents::findHandler(front, PointerEvent::Click)));
}

/// Throws what stands in the way.
Vec2 reachablePoint(const Ref<SceneObject>& object) {
    // Brings the layout up to date first, since the points are computed from rectangles that may
    // have changed since the last frame.
    Canvas::forceUpdateCanvases();
    const List<Vec2> points = candidatePoints(*object);
    const int index = points.findIndex([&](Vec2 point) { return reaches(point, object); });
    // While the event system is disabled no point is accepted, even if the raycast finds the
    // object; the message then says that the touch reaches nothing.
    if (index >= 0 && EventSystem::current().enabled) {
        return points[index];
    }
    if (points.empty()) {
        throw Error(format("'{0}' is not on the screen", object->path()));
    }
    const Ref<SceneObject> front = EventSystem::current().raycast(points.front()).object;
    throw Error(format("A touch on '{0}' reaches {1}", object->path(),
                       front && EventSystem::current().enabled ? "'" + front->path() + "'" : "nothing"));
}

// Calls `find` again on each attempt, because the object may not exist yet or may be replaced
// while waiting. A first success runs no frame; after the last attempt the current error is passed
// on, so the test sees the latest obstacle.
Vec2 awaitPoint(EngineTest& test, const std::function<Ref<SceneObject>()>& find) {
    for (long framesLeft = std::lround(kPatienceSeconds / EngineTest::kFrameSeconds);; --framesLeft) {
        try {
            return reachablePoint(find());
        } catch (const Error&) {
            if (framesLeft == 0) {
                throw;
            }
        }
        test.runFrames();
    }
}

struct Stroke {
    Vec2 from;
    Vec2 to;
};

// The position in `fingers` is the touch's number. A tap has zero seconds: the loop and its
// division by `steps` are skipped, leaving one frame for the press and one for the release.
void play(EngineTest& test, const List<Stroke>& fingers, float seconds, float restSeconds) {
    const auto report = [&](void (*how)(int, Vec2), float progress) {
        // All fingers report before the frame runs, so they move together within it.
        for (int finger = 0; finger < fingers.count(); ++finger) {
            how(finger, Vec2::lerp(fingers[finger].from, fingers[finger].to, progress));
        }
        test.runFrames();
    };
    report(&Input::pressTouch, 0);
    const long steps = std::lround(seconds / EngineTest::kFrameSeconds);
    for (long step = 1; step <= steps; ++step) {
        // With 0.2 s there are 10 moves, from progress 0.1 to 1, so the finger is at its end
        // before the rest begins.
        report(&Input::moveTouch, float(step) / float(steps));
    }
    test.runSeconds(restSeconds);
    report(&Input::releaseTouch, 1);
}

} // namespace

List<Ref<Text>> EngineTest::visibleLabels() {
    return SceneObject::findAllOfType<Text>().filter([](const Ref<Text>& label) {
        const auto canvases = label->object()->getComponentsInParent<Canvas>();
        const float alpha = label->color().a * label->tint().a * CanvasGroup::alphaOf(*label->object());
        // `all` holds for an empty list, so a label outside any canvas has to be excluded
        // separately. One disabled canvas further up is enough to hide a label.
        return label->isActiveAndEnabled() && !label->text().empty() && alpha > 0 && !canvases.empty() &&
               canvases.all([](const Ref<Canvas>& canvas) { return canvas->enabled(); });
    });
}

namespace {

// Converts two opposite corners and joins them as rectangles without size, so it does not matter
// which corner ends up further left or lower.
Rect onScreen(const UiComponent& component, Rect local) {
    const auto point = [&](Vec2 corner) {
        return Rect(
            screenPointOf(component.transform()->transformPoint(Vec3(corner)), component.canvas()->eventCamera()), {});
    };
    return point(local.min()).united(point(local.max()));
}

/// Labels in the world and in scrolling lists pass the edge as a matter of course.
bool isCutByScreenEdge(const Text& label) {
    if (label.canvas()->mode() == CanvasMode::World || label.getComponentInParent<RectMask>()) {
        return false;
    }
    const auto onScreen = [&](Vec2 local) {
        return Rect(screenPointOf(label.transform()->transformPoint(Vec3(local)), label.canvas()->eventCamera()), {});
    };
    const Rect drawn = onScreen(label.drawnRect().min()).united(onScreen(label.drawnRect().max()));
    const Rect shown = drawn.intersection({{}, Screen::size()});
    constexpr float kTolerance = 2;
    // A label wholly outside the screen is not reported. One drawn 200 wide with 5 pixels past the
    // edge differs by 5, more than the tolerance, and counts as cut.
    return !shown.empty() && (drawn.size() - shown.size()).length() > kTolerance;
}

} // namespace

Rect EngineTest::shownBoxOf(const Text& label) {
    Rect box = onScreen(label, label.drawnRect());
    for (const Ref<RectMask>& mask : label.object()->getComponentsInParent<RectMask>()) {
        if (mask->isActiveAndEnabled()) {
            box = box.intersection(onScreen(*mask, mask->area()));
        }
    }
    return box;
}

// Makes a single attempt and runs no frames, unlike `pointOn`.
std::optional<Vec2> tapPoint(const Ref<SceneObject>& object) {
    try {
        return reachablePoint(object);
    } catch (const Error&) {
        return std::nullopt;
    }
}

bool EngineTest::canTap(std::string_view path) {
    try {
        // `objectAt` throws the same error type, so a missing object gives false, just as a
        // covered one does.
        reachablePoint(objectAt(path));
        return true;
    } catch (const Error&) {
        return false;
    }
}

bool EngineTest::takesTaps(std::string_view path) {
    // `canTap` comes first: once it holds, the second `objectAt` finds the object instead of
    // throwing.
    return canTap(path) && !TapHolds::isHeld(objectAt(path).get());
}

Vec2 EngineTest::pointOn(std::string_view path) {
    // The lookup itself is repeated, so this also waits for an object that does not exist yet.
    return awaitPoint(*this, [&] { return objectAt(path); });
}

Vec2 EngineTest::pointOn(const Ref<SceneObject>& object) {
    return awaitPoint(*this, [&] { return object; });
}

void EngineTest::tapAt(Vec2 point) {
    dragBetween(point, point, 0);
}

void EngineTest::hold(std::string_view path, float seconds) {
    const Vec2 point = pointOn(path);
    // A stroke without length or moves; the whole duration is the rest before the finger lifts.
    dragBetween(point, point, 0, seconds);
}

void EngineTest::drag(std::string_view path, Vec2 distance) {
    const Vec2 point = pointOn(path);
    // Only the starting point has to reach the object; the end may lie anywhere.
    dragBetween(point, point + distance, kGestureSeconds, kRestSeconds);
}

void EngineTest::flick(std::string_view path, Vec2 distance) {
    const Vec2 point = pointOn(path);
    dragBetween(point, point + distance, kGestureSeconds);
}

void EngineTest::dragBetween(Vec2 from, Vec2 to, float seconds, float restSeconds) {
    play(*this, {{from, to}}, seconds, restSeconds);
}

void EngineTest::pinch(std::string_view path, float factor) {
    const Vec2 center = pointOn(path);
    const Vec2 arm(kPinchSpread, 0);
    // Factor 0.5 brings each finger from 60 to 30 pixels from the centre, so 120 apart becomes 60.
    // Only the centre is tested for reach, not the places where the fingers land.
    play(*this, {{center - arm, center - arm * factor}, {center + arm, center + arm * factor}}, kGestureSeconds, 0);
}

void EngineTest::turnWheel(std::string_view path, float notches) {
    // The wheel call carries no position, so touch 0 is first moved over the object without being
    // pressed.
    Input::moveTouch(0, pointOn(path));
    Input::turnWheel({0, notches});
    runFrames();
}

void EngineTest::type(std::string_view path, std::string_view text) {
    // Taps only if the keyboard is closed or belongs to another object, so a field already being
    // edited is not tapped again.
    if (!OnScreenKeyboard::visible() || EventSystem::current().selectedObject() != objectAt(path)) {
        tap(path);
    }
    const Ptr<OnScreenKeyboard> keyboard = OnScreenKeyboard::visible();
    if (!keyboard) {
        throw Error(format("A tap on '{0}' opens no keyboard", path));
    }
    // Backspace deletes before the caret, so the caret has to be at the end for the old text to go
    // completely.
    Input::pressKey(Key::End);
    for (int left = text::length(keyboard->text()); left > 0; --left) {
        Input::pressKey(Key::Backspace);
    }
    Input::typeText(text);
    runFrames();
}

void EngineTest::pressEnter() {
    Input::pressKey(Key::Enter);
    runFrames();
}

void EngineTest::pressBack() {
    Input::pressKey(Key::Escape);
    runFrames();
}

std::string EngineTest::textAt(std::string_view path) const {
    const Ref<Text> label = objectAt(path)->getComponentInChildren<Text>();
    if (!label) {
        throw Error(format("There is no label on or below '{0}'", path));
    }
    return label->shownText();
}

bool EngineTest::showsText(std::string_view part) const {
    return visibleLabels().any([&](const Ref<Text>& label) { return text::contains(label->shownText(), part); });
}

List<std::string> EngineTest::overflowingLabels() {
    // Labels changed since the last frame are laid out before they are measured.
    Canvas::forceUpdateCanvases();
    List<std::string> faults;
    for (const Ref<Text>& label : visibleLabels()) {
        // A label gets one report at most, for the first case that applies. With an ellipsis on, a
        // cut word is left to the next cases.
        if (label->cutsAWord() && !label->ellipsis()) {
            faults.push_back(format("{0}: '{1}' cuts a word in two in a box {2} wide", label->object()->path(),
                                    label->shownText(), int(label->rectTransform()->size().x)));
        } else if (label->shortened() && label->richText()) {
            faults.push_back(format("{0}: '{1}' is cut short by an ellipsis in a box {2} wide", label->object()->path(),
                                    label->shownText(), int(label->rectTransform()->size().x)));
        } else if (label->overflows() || isCutByScreenEdge(*label)) {
            // When a label both leaves its box and crosses the screen's edge, the report names the
            // box. Sizes lose their fraction, so 99.8 is shown as 99.
            const Vec2 needed = label->drawnRect().size();
            const Vec2 box = label->rectTransform()->size();
            faults.push_back(format("{0}: '{1}' takes {2}x{3} {4}", label->object()->path(), label->shownText(),
                                    int(needed.x), int(needed.y),
                                    label->overflows() ? format("in a box of {0}x{1}", int(box.x), int(box.y))
                                                       : "and is cut by the screen's edge"));
        }
    }
    return faults;
}

} // namespace tw
