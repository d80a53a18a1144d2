#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace tw {

class TacticsChoice;

/// Steps the battle's camera back and aside while the player chooses a tactic, so that the panel of tactics, which
/// stands on the enemies' side of the screen, hides none of them. It sits between the rig that the shots move and the
/// camera's sway.
class CameraRoomForTactics : public Component {
    TW_CLASS(CameraRoomForTactics, Component);

    /// Where the camera stands during the choice, in the rig's space: right, up and back.
    Vec3 offset{3.3f, 0.9f, -7.1f};
    /// Seconds of real time to get there and back.
    float moveTime = 0.3f;

private:
    void frameUpdate() override;
    bool isChoosing();

    Ref<TacticsChoice> _tactics;
    Vec3 _velocity;
};

} // namespace tw
