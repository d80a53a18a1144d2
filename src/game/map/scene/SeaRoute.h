#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace tw {

/// The dashed line of a voyage: copies of a template along a smooth curve over the water.
class SeaRoute : public Component {
    TW_CLASS(SeaRoute, Component);

protected:
    void whenCreated() override;

private:
    Vec2 pointAt(float place) const;

    /// x and z.
    List<Vec2> _points;
    float _spacing = 3;
    /// Points along +z.
    Ref<SceneObject> _dash;
};

} // namespace tw
