#pragma once

#include "engine/scene/Component.h"
#include "game/gui/controls/animation/AnimatorParameter.h"

namespace tw {

class Animator;

/// Lets the animator beside it go on where it was when its object is switched back on, instead of starting over.
class AnimatorPreserves : public Component {
    TW_CLASS(AnimatorPreserves, Component);

    /// While the animator does not run, the value waits for the next enabling, and wins over a recorded one.
    void SetBool(AnimatorName id, bool value);
    void saveState();
    void restore();

protected:
    void whenEnabled() override { restore(); }
    void whenDisabled() override { saveState(); }

private:
    struct LayerParameters {
        int shortNameHash = 0;
        float normalizedTime = 0;
        float weight = 0;
    };

    List<LayerParameters> _animatorStates;
    List<AnimatorParameter> _parameters;
    OrderedMap<int, bool> _parametersDisabled;
};

} // namespace tw
