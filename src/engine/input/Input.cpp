/*
 * Input reports are queued as they arrive and become visible to the game only in beginFrame, which
 * applies them in order to one shared state that the queries read. Between two beginFrame calls
 * the answers therefore stay the same, unless reset clears them. When a report must wait for the
 * next frame, everything queued behind it waits too, so a fast tap or a burst of typing spreads
 * over several frames without changing order. The state has no lock, so reports, queries and
 * beginFrame belong on one thread.
 */
#include "engine/input/Input.h"

#include "engine/input/OnScreenKeyboard.h"

#include <algorithm>
#include <deque>
#include <string>

namespace tw {
namespace {

struct Report {
    // The order matters: mustWait takes every kind up to Release as one that concerns a single
    // finger.
    enum class Kind { Press, Move, Release, Cancel, Wheel, Key, KeyRepeat, Text };

    Kind kind;
    int fingerId = 0;
    Vec2 vector{};
    Key key = Key::Other;
    std::string text{};
};

struct State {
    std::deque<Report> reports;
    std::vector<Touch> touches;
    std::vector<Key> keysDown;
    Vec2 pointerPosition;
    Vec2 wheelDelta;
    // Set when a visible keyboard took text this frame; it holds back an Enter until the next one.
    bool textTyped = false;
};

State& state() {
    static State instance;
    return instance;
}

// The pointer goes into the vector of touches, so it is good only until a touch is added or
// erased.
Touch* findTouch(int fingerId) {
    auto& touches = state().touches;
    const auto found = std::find_if(touches.begin(), touches.end(), [&](auto& t) { return t.fingerId == fingerId; });
    return found == touches.end() ? nullptr : &*found;
}

/// A finger shows one phase per frame and goes down exactly where it was pressed; typed text is seen before the
/// Enter that finishes it.
bool mustWait(const Report& report) {
    if (report.kind == Report::Kind::Key) {
        return report.key == Key::Enter && state().textTyped;
    }
    if (report.kind == Report::Kind::Cancel) {
        const auto& touches = state().touches;
        return std::any_of(touches.begin(), touches.end(), [](auto& t) { return t.phase == TouchPhase::Began; });
    }
    const Touch* touch = report.kind <= Report::Kind::Release ? findTouch(report.fingerId) : nullptr;
    return touch && (touch->phase == TouchPhase::Began || touch->isReleased());
}

// A Move or Release of a finger that isn't down changes nothing but the pointer position, and that
// only for finger 0. A Press of a finger already down counts as a move.
void applyToFinger(const Report& report) {
    if (report.fingerId == 0) {
        state().pointerPosition = report.vector;
    }
    Touch* touch = findTouch(report.fingerId);
    if (!touch) {
        if (report.kind == Report::Kind::Press) {
            state().touches.push_back({report.fingerId, TouchPhase::Began, report.vector, {}});
        }
        return;
    }
    // Several moves in one frame add up: from 10 to 14 and then to 15 gives a delta of 5.
    touch->delta += report.vector - touch->position;
    touch->position = report.vector;
    if (report.kind == Report::Kind::Release) {
        touch->phase = TouchPhase::Ended;
    } else if (touch->delta != Vec2::zero()) {
        touch->phase = TouchPhase::Moved;
    }
}

// A visible keyboard takes the key, repeats included, and the game's keyDown doesn't see it.
// Without one, repeats are dropped.
void applyKey(const Report& report) {
    if (const Ptr<OnScreenKeyboard> keyboard = OnScreenKeyboard::visible()) {
        keyboard->pressKey(report.key);
    } else if (report.kind == Report::Kind::Key) {
        state().keysDown.push_back(report.key);
    }
}

void apply(const Report& report) {
    switch (report.kind) {
    case Report::Kind::Press:
    case Report::Kind::Move:
    case Report::Kind::Release:
        applyToFinger(report);
        break;
    case Report::Kind::Cancel:
        for (Touch& touch : state().touches) {
            // A finger already released this frame keeps its phase, so its normal end isn't turned
            // into a cancel.
            touch.phase = touch.isReleased() ? touch.phase : TouchPhase::Canceled;
        }
        break;
    case Report::Kind::Wheel:
        state().wheelDelta += report.vector;
        break;
    case Report::Kind::Key:
    case Report::Kind::KeyRepeat:
        applyKey(report);
        break;
    case Report::Kind::Text:
        // Without a visible keyboard the text is dropped, and a following Enter need not wait.
        if (const Ptr<OnScreenKeyboard> keyboard = OnScreenKeyboard::visible()) {
            keyboard->insert(report.text);
            state().textTyped = true;
        }
        break;
    }
}

} // namespace

const std::vector<Touch>& Input::touches() {
    return state().touches;
}

Vec2 Input::pointerPosition() {
    return state().pointerPosition;
}

bool Input::pointerDown() {
    const Touch* touch = findTouch(0);
    return touch && touch->phase == TouchPhase::Began;
}

bool Input::pointerHeld() {
    const Touch* touch = findTouch(0);
    return touch && !touch->isReleased();
}

bool Input::pointerUp() {
    const Touch* touch = findTouch(0);
    return touch && touch->isReleased();
}

Vec2 Input::wheelDelta() {
    return state().wheelDelta;
}

bool Input::pointerDownOrWheel() {
    return pointerDown() || wheelDelta() != Vec2::zero();
}

bool Input::keyDown(Key key) {
    const auto& keys = state().keysDown;
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// A press of finger 0 counts as a key here; presses of other fingers don't.
bool Input::anyKeyDown() {
    return pointerDown() || !state().keysDown.empty();
}

void Input::pressTouch(int fingerId, Vec2 position) {
    state().reports.push_back({Report::Kind::Press, fingerId, position});
}

void Input::moveTouch(int fingerId, Vec2 position) {
    state().reports.push_back({Report::Kind::Move, fingerId, position});
}

void Input::releaseTouch(int fingerId, Vec2 position) {
    state().reports.push_back({Report::Kind::Release, fingerId, position});
}

void Input::cancelTouches() {
    state().reports.push_back({Report::Kind::Cancel});
}

void Input::turnWheel(Vec2 notches) {
    state().reports.push_back({.kind = Report::Kind::Wheel, .vector = notches});
}

void Input::pressKey(Key key, bool isRepeat) {
    state().reports.push_back({.kind = isRepeat ? Report::Kind::KeyRepeat : Report::Kind::Key, .key = key});
}

void Input::typeText(std::string_view text) {
    state().reports.push_back({.kind = Report::Kind::Text, .text = std::string(text)});
}

void Input::beginFrame() {
    State& current = state();
    current.keysDown.clear();
    current.wheelDelta = {};
    current.textTyped = false;
    std::erase_if(current.touches, [](const Touch& touch) { return touch.isReleased(); });
    for (Touch& touch : current.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    // Last frame's leftovers must be cleared first, since mustWait judges by them: at this point
    // no touch is new or released and no text is typed, so the first report always goes through
    // and the queue can't stall. A press, move and release queued together show Began in one
    // frame, then Ended with the whole delta in the next.
    while (!current.reports.empty() && !mustWait(current.reports.front())) {
        apply(current.reports.front());
        current.reports.pop_front();
    }
}

// Reports still waiting are dropped as well, and held fingers are forgotten until they are pressed
// again.
void Input::reset() {
    state() = {};
    if (const Ptr<OnScreenKeyboard> keyboard = OnScreenKeyboard::visible()) {
        keyboard->close();
    }
}

} // namespace tw
