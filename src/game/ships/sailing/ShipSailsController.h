#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "game/graphics/scenery/SailCloth.h"

namespace tw {

class SkinnedMeshRenderer;

/// Raises, furls and flutters a ship's sails. In each of its meshes the first blend shape furls and the second
/// flutters.
class ShipSailsController : public Component {
    TW_CLASS(ShipSailsController, Component);

    /// From 0 to 1.
    float WindStrength = 0;
    float VertexAnimAmpScale = 1;
    float VertexAnimFreqScale = 1;
    float VertexAnimSpeedScale = 1;
    /// From furled (0) to set (1), over the seconds that raising takes.
    AnimationCurve RaiseCurve;
    bool IsSailsRaised = true;

    bool IsSailsFullRaised() const;

protected:
    void whenStarted() override;

private:
    struct Furling {
        Ref<SkinnedMeshRenderer> renderer;
        float time = 0;
        float duration = 0;
    };
    struct Flutter {
        Ref<SkinnedMeshRenderer> renderer;
        Vec4 phases;
    };

    void frameUpdate() override;
    void furl(Furling& sail) const;
    void flutter(Flutter& sail) const;

    List<Furling> _upDown;
    List<Flutter> _pushPull;
    SailCloth _cloth;
};

} // namespace tw
