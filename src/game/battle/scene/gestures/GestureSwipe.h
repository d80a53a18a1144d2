#pragma once

#include "engine/math/Vec.h"
#include "game/battle/scene/gestures/Gesture.h"

#include <array>
#include <optional>

namespace tw {

/// The player swipes anywhere in one direction before the time is over. A swipe is `Good` or `Normal`.
class GestureSwipe : public Gesture {
    TW_CLASS(GestureSwipe, Gesture);

    enum class SwipeDirection { Up, Down, Left, Right };

    void startGesture() override;
    void resetGesture() override;

private:
    void frameUpdate() override;

    /// The grade, once this frame's touch has decided it.
    std::optional<QTEResult> followFinger();
    QTEResult gradeRelease() const;
    void addMovement(Vec2 distance);
    float askedTotal() const { return _delta[static_cast<int>(swipeDirection)]; }
    void applyGestureView();

    /// Runs along its parent as the time passes.
    Ref<RectTransform> pointer;
    SwipeDirection swipeDirection = SwipeDirection::Up;
    /// In pixels.
    float _minSwipeDist = 100;
    /// The largest share of movement that may go in any other direction.
    float _swipeFault = 0.2f;
    float accelerationPow = 1;

    Vec2 _fingerStartPos;
    bool _isSwipe = false;
    bool _isProcess = false;
    /// By direction. Every held frame adds the whole distance from the press, so a short swipe counts too.
    std::array<float, 4> _delta{};
};
TW_ENUM(GestureSwipe::SwipeDirection);

} // namespace tw
