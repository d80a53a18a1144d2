#pragma once

#include "engine/scene/Component.h"

namespace tw {

class ParticleSystem;

/// Draws the eye back to the tutorial's target: while a finger is down anywhere, rings close in on it.
class TutorialHighlightEffect : public Component {
    TW_CLASS(TutorialHighlightEffect, Component);

public:
    Ref<ParticleSystem> largeRing;
    Ref<ParticleSystem> vignette;

protected:
    void whenStarted() override;

private:
    void frameUpdate() override;
};

} // namespace tw
