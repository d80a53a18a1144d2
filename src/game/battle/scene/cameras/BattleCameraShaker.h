#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace tw {

class CameraShakeInstance;
class CameraShaker;

/// One lasting shake of its object: the sway of a hand-held camera, or a rumble.
class BattleCameraShaker : public Component {
    TW_CLASS(BattleCameraShaker, Component);

    BattleCameraShaker();
    ~BattleCameraShaker() override;

    void startShake() { startShakeInner(positionInfluence, rotationInfluence); }
    /// With each influence between half and one and a half times its setting.
    void startShakeRandom();
    void stopShake();

    bool shakeOnStart = false;
    /// The running shake follows changes of the settings.
    bool updateParameters = false;
    float magnitude = 1;
    float roughness = 1;
    Vec3 positionInfluence;
    Vec3 rotationInfluence;
    float fadeInTime = 0;
    float fadeOutTime = 0;

protected:
    void whenCreated() override;
    void whenStarted() override;

private:
    void frameUpdate() override;
    void startShakeInner(Vec3 position, Vec3 rotation);

    Ref<CameraShaker> _shaker;
    Ptr<CameraShakeInstance> _shake;
};

} // namespace tw
