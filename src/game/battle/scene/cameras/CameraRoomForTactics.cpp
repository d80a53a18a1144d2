#include "game/battle/scene/cameras/CameraRoomForTactics.h"

#include "base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/battle/scene/tactics/TacticsChoice.h"

namespace tw {

TW_FIELDS(CameraRoomForTactics, offset, moveTime);

bool CameraRoomForTactics::isChoosing() {
    if (!_tactics) {
        _tactics = SceneObject::findOfType<TacticsChoice>();
    }
    return _tactics && _tactics->isOpen();
}

// In real time, so that a battle in slow motion does not hold the camera back.
void CameraRoomForTactics::frameUpdate() {
    const Vec3 target = isChoosing() ? offset : Vec3::zero();
    const Vec3 current = transform()->localPosition();
    if (current != target) {
        transform()->setLocalPosition(
            Vec3::smoothDamp(current, target, _velocity, moveTime, Time::unscaledDeltaTime()));
    }
}

} // namespace tw
