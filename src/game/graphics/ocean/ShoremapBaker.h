#pragma once

#include "engine/scene/Component.h"

namespace tw {

/// Draws the shore map of a sea that has no painted one: it finds where the scene's meshes cut the water, so shallows
/// and surf follow every island, rock and pier. Floating things are left out.
class ShoremapBaker : public Component {
    TW_CLASS(ShoremapBaker, Component);

public:
    /// Runs by itself before the first frame; call it again after adding or moving land.
    void bake();

    /// How far from the land the water reaches its full depth.
    float shallowsWidth = 10;
    int resolution = 512;

protected:
    void whenStarted() override { bake(); }
};

} // namespace tw
