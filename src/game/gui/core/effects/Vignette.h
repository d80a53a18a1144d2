#pragma once

#include "engine/animation/EaseCurve.h"
#include "engine/scene/Component.h"

namespace tw {

/// The image on its object fades in, holds and fades out again, whatever the time scale.
class Vignette : public Component {
    TW_CLASS(Vignette, Component);

    float valueFrom = 0;
    float valueTo = 1;
    float timeToShow = 0.3f;
    float timeShowed = 1;
    float timeToHide = 0.5f;

    void show();

protected:
    void whenStarted() override;

private:
    void startTween(float from, float to, float time, EaseCurveType ease, void (Vignette::*next)());
    void showed();
    void hide();
    void hideComplete();
    void changeColor(float alpha);

    bool _wasShown = false;
};

} // namespace tw
