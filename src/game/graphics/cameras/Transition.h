#pragma once

#include "engine/animation/EaseCurve.h"
#include "engine/math/Quat.h"
#include "engine/scene/Component.h"

namespace tw::Cameras {

/// Glides a camera rig to another pose in real time, turning the shorter way.
class Transition : public Component {
    TW_CLASS(Transition, Component);

public:
    static constexpr float animateTime = 1;

    /// To the target's world pose, in `animateTime`.
    void animateTransition(ObjectArg targetTransform);
    void animateTransition(Vec3 position, Quat rotation, float time, std::optional<EaseCurveType> easeTypeReplace = {});
    void goBack();
    /// Jumps: the rig's world pose becomes the given object's local one.
    void setCamera(ObjectArg cameraTransform);

    /// True only for the first half second of a glide.
    bool animated() const;
    bool isTransitionComplete() const { return _isTransitionComplete; }

    EaseCurveType easeType = EaseCurveType::easeOutQuad;
    /// The world pose when the last glide or jump began.
    Vec3 previousPosition;
    Quat previousRotation;

private:
    void leavePose();
    /// `setter` is the rig's own world position or Euler-angle setter, and the end is a small handler that sets the
    /// flag, so the glide needs no setters or completion method of its own.
    void tween(float time, Vec3 from, Vec3 to, void (Transform::*setter)(Vec3), EaseCurveType ease);

    bool _isTransitionComplete = false;
    float _start = 0;
};

} // namespace tw::Cameras
