#pragma once

#include "engine/ui/events/PointerHandlers.h"

#include <array>

namespace tw {

/// Plays the mouse wheel as two fingers that go down on either side of the pointer, spread or close over a few frames
/// and lift, so that whatever zooms by pinching needs no code for the wheel.
class WheelPinch {
public:
    /// Positive notches spread the fingers.
    void turn(const Ref<SceneObject>& target, const RaycastResult& hit, Vec2 center, float notches);
    void step();
    void finish();

private:
    void placeFingers();
    void send(PointerEvent kind);

    Ref<SceneObject> _target;
    std::array<Ptr<PointerEventData>, 2> _fingers;
    Vec2 _center;
    float _spread = 0;
    float _notchesLeft = 0;
};

} // namespace tw
