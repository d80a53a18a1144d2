#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/SceneObject.h"

namespace tw {

class Camera;
class Raycaster;

/// An object under a pointer.
struct RaycastResult {
    Ref<SceneObject> object;
    Ref<Raycaster> raycaster;
    /// None on an overlay canvas.
    Ref<Camera> camera;
    float distance = 0;
    Vec3 worldPosition;
    int sortingLayer = 0;
    int sortingOrder = 0;
};

/// One finger from going down to being lifted. All its events share this record, which the event system keeps up to
/// date: hold a `Ptr` to follow the finger. Positions are screen pixels.
struct PointerEventData : virtual Object {
    /// 0 for the first finger and the mouse.
    int pointerId = 0;
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
    Vec2 pressPosition;
    /// In interface units; y is positive when the wheel turns away from the player.
    Vec2 scrollDelta;
    /// 2 for the second of two quick presses of one object, and so on.
    int clickCount = 0;
    /// In unscaled time.
    float clickTime = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    /// A handler of the potential drag may clear this to be dragged from the first pixel.
    bool useDragThreshold = true;

    RaycastResult currentRaycast;
    RaycastResult pressRaycast;
    /// Who is told of the lifting and the click, and who of the drag. A handler may hand either to another object.
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> pointerDrag;
    /// The object under the pointer and its ancestors, innermost first.
    List<Ref<SceneObject>> hovered;

    const Ref<Camera>& pressCamera() const { return pressRaycast.camera; }
};

} // namespace tw
