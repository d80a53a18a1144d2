#pragma once

#include "engine/math/Vec.h"

#include <string_view>
#include <vector>

namespace tw {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in this frame. Like every screen position in the engine, `position` is in pixels of the window's
/// drawable (not of a camera's target, and not in the desktop's points), from the bottom left corner.
struct Touch {
    /// The first finger down, and the mouse, are 0.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;

    bool isReleased() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// Escape is the device's back key.
enum class Key { Escape, Enter, Backspace, Delete, Left, Right, Home, End, Other };

/// Touches and keys as they stand in this frame, for polling. Most code wants the events of `PointerHandlers.h`.
class Input {
public:
    /// In the order they went down; a finger is still listed in the frame it is lifted.
    static const std::vector<Touch>& touches();
    static int touchCount() { return int(touches().size()); }

    /// The primary pointer is finger 0. Its position stays when it is lifted, and follows a hovering mouse.
    static Vec2 pointerPosition();
    static bool pointerDown();
    static bool pointerHeld();
    static bool pointerUp();
    /// In notches; y is positive away from the player.
    static Vec2 wheelDelta();
    /// The primary pointer went down, or the wheel turned, which stands in for two fingers going down: what closes a
    /// menu that any touch elsewhere closes.
    static bool pointerDownOrWheel();

    /// True only in the frame the key went down. Keys that the open on-screen keyboard takes are not reported.
    static bool keyDown(Key key);
    /// A key or the primary pointer went down in this frame.
    static bool anyKeyDown();

    // The window and tests report here; what they report shows from the next frame on. A finger lifted in the frame
    // it went down is lifted one frame later, so that a poll misses no tap.
    static void pressTouch(int fingerId, Vec2 position);
    /// For finger 0 also while it is not down.
    static void moveTouch(int fingerId, Vec2 position);
    static void releaseTouch(int fingerId, Vec2 position);
    /// Lifts every finger without a click, as when the window loses the focus.
    static void cancelTouches();
    static void turnWheel(Vec2 notches);
    static void pressKey(Key key, bool isRepeat = false);
    /// Typed or pasted text.
    static void typeText(std::string_view text);

    /// The engine calls this first in every frame.
    static void beginFrame();
    static void reset();
};

} // namespace tw
