#pragma once

#include "base/Event.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

#include <array>

namespace tw {

/// Reports a quick, straight stroke of the first finger anywhere on the screen.
class Swipe : public Component {
    TW_CLASS(Swipe, Component);

    enum class SwipeDirection { Up, Down, Left, Right };

    /// In pixels.
    static constexpr float MinimumDistance = 50;
    /// How much of the main direction's movement any other may have.
    static constexpr float Fault = 0.2f;
    static constexpr float MaximumDurationMs = 400;

    Event<SwipeDirection> onSwipe;

private:
    void frameUpdate() override;
    void addMovement(Vec2 offset);
    std::optional<SwipeDirection> direction() const;

    std::array<float, 4> _delta{};
    Vec2 _fingerStartPos;
    std::optional<float> _startTime;
};

} // namespace tw
