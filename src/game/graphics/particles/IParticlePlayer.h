#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace tw {

class ParticleSystem;
class RectTransform;

/// Plays effects under a parent, each in a holder object of its own, and destroys them when they have finished. The
/// playing operations give nothing when there is no such effect.
class IParticlePlayer : public virtual Object {
public:
    /// The offsets are the holder's local position and Euler angles. With `isRotate` the effect's own turn is dropped.
    virtual Ref<ParticleSystem> playParticle(const std::string& particlePath, ObjectArg parent,
                                             std::optional<Vec3> offsetPosition = {},
                                             std::optional<Vec3> offsetRotation = {}, bool isRotate = false) = 0;
    /// Takes over a live system, not a template.
    virtual Ref<ParticleSystem> playParticle(const Ref<ParticleSystem>& particle, ObjectArg parent,
                                             std::optional<Vec3> offsetPosition = {},
                                             std::optional<Vec3> offsetRotation = {}, bool isRotate = false) = 0;
    /// Unless `oneScale`, the effect's start sizes are shares of the parent's width.
    virtual Ref<ParticleSystem> playUIParticle(const std::string& resoursesPath, const Ref<RectTransform>& parent,
                                               bool oneScale = false) = 0;
    virtual Ref<ParticleSystem> playUIParticle(const Ref<SceneObject>& particle, const Ref<RectTransform>& parent,
                                               bool oneScale = false) = 0;

    /// A stopped effect goes once its last particle has.
    virtual void stopParticle(const Ref<ParticleSystem>& particle) = 0;
    virtual void stopAllParticles(ObjectArg parent) = 0;
    virtual void stopAllParticles() = 0;
    virtual void destroyParticle(const Ref<ParticleSystem>& particle) = 0;
    virtual void destroyAllParticles() = 0;
};

} // namespace tw
