#pragma once

#include "engine/scene/Component.h"

namespace tw {

/// Beside the intro's `SequencePlayer`: ends the gesture tutorial and the sequences together.
class SkipIntro : public Component {
    TW_CLASS(SkipIntro, Component);

    void skipIntro();

protected:
    void whenCreated() override { _skipIntroButton->setActive(false); }

private:
    Ref<SceneObject> _skipIntroButton;
};

} // namespace tw
