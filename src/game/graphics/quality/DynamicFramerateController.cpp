/*
 * Jumps to 60 on touch, then lowers the target by one a frame, so the way back to 30 takes 30
 * updates. Unless the level's target is `Fps60`, neither rate nor counter is changed.
 */
#include "game/graphics/quality/DynamicFramerateController.h"

#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "game/graphics/quality/IQualityManager.h"

namespace tw {

TW_TABLE(DynamicFramerateController) {}

void DynamicFramerateController::frameUpdate() {
    const Ptr<GraphicsSettings::Data> settings = currentGraphicsSettings();
    if (!settings || settings->GeneralTargetFps != GraphicsSettings::TargetFps::Fps60) {
        return;
    }
    if (Input::pointerHeld()) {
        _fpsCounter = kTouchedRate;
        Application::setTargetFrameRate(_fpsCounter);
    } else if (_fpsCounter > kRestingRate) {
        Application::setTargetFrameRate(--_fpsCounter);
    }
}

} // namespace tw
