#pragma once

#include "engine/scene/Component.h"

namespace tw {

/// Which clock an animation follows. `Auto` is unscaled time on the interface, which must move while windows pause
/// the game, and game time everywhere else.
enum class AnimationUpdateMode { Auto, Scaled, Unscaled };
TW_ENUM(AnimationUpdateMode);

/// The base of components that play clips. They advance after all `frameUpdate`s and routines and before `lateUpdate`.
class AnimationDriver : public Component {
    TW_CLASS(AnimationDriver, Component);

    static void advanceAll();
    static void forgetAll();

    AnimationUpdateMode updateMode = AnimationUpdateMode::Auto;
    float speed = 1;

protected:
    void whenEnabled() override;
    virtual void advance(float seconds) = 0;

private:
    float frameSeconds() const;

    bool _scheduled = false;
};

} // namespace tw
