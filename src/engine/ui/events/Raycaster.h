#pragma once

#include "engine/render/LayerMask.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEventData.h"

namespace tw {

/// Finds the objects under a screen point; the event system asks all that are enabled. They take screen pixels and are
/// right whatever resolution their camera renders at.
class Raycaster : public Component {
    TW_CLASS(Raycaster, Component);

public:
    static const List<Ref<Raycaster>>& all();

    /// The front one first.
    virtual List<RaycastResult> raycast(Vec2 screenPoint) = 0;
    virtual Ref<Camera> eventCamera() const = 0;

protected:
    void whenEnabled() override;
    void whenDisabled() override;
};

/// Lets touches reach the graphics of the canvas on its object. An inner canvas that overrides the sorting needs a
/// raycaster of its own.
class GraphicRaycaster : public Raycaster {
    TW_CLASS(GraphicRaycaster, Raycaster);

public:
    List<RaycastResult> raycast(Vec2 screenPoint) override;
    Ref<Camera> eventCamera() const override;
};

/// Lets touches reach the colliders that the camera on its object sees.
class PhysicsRaycaster : public Raycaster {
    TW_CLASS(PhysicsRaycaster, Raycaster);

public:
    List<RaycastResult> raycast(Vec2 screenPoint) override;
    Ref<Camera> eventCamera() const override;

    /// The layers that count, of those that the camera shows.
    LayerMask eventMask;
};

} // namespace tw
