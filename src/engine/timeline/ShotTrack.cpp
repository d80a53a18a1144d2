/*
 * Switches a shot's camera object on at the trigger and puts its earlier active state back at the
 * stop; a track picks the shot that covers the cutscene's running time.
 */
#include "engine/timeline/ShotTrack.h"

#include "base/Fields.h"
#include "engine/render/Camera.h"
#include "engine/timeline/Cutscene.h"

namespace tw {

TW_TABLE(CinemaShot) {
    TW_OPTIONAL(shotCamera);
}
TW_TABLE(ShotTrack) {}

void CinemaShot::Initialize() {
    _wasCameraActive = shotCamera && shotCamera->object()->activeSelf();
}

void CinemaShot::Trigger() {
    if (shotCamera) {
        shotCamera->object()->setActive(true);
    }
    onTrigger(*this);
}

void CinemaShot::End() {
    onEnd(*this);
}

void CinemaShot::Stop() {
    onEnd(*this);
    if (shotCamera) {
        shotCamera->object()->setActive(_wasCameraActive);
    }
}

Ref<CinemaShot> ShotTrack::currentShot() const {
    return getComponentsInChildren<CinemaShot>().find([](const Ref<CinemaShot>& shot) {
        const float time = shot->cutscene()->runningTime() - shot->fireTime;
        // Both ends count: a shot at 2 that lasts 3 covers 2 through 5, and one that starts at 5
        // covers 5 as well.
        return time >= 0 && time <= shot->duration;
    });
}

} // namespace tw
