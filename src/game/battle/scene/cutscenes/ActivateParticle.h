#pragma once

#include "base/Event.h"
#include "engine/math/Vec.h"
#include "engine/timeline/TimelineItem.h"

namespace tw {

class IParticlePlayer;
class ParticleSystem;

/// Asks for an effect at its own object, or at a bone of a hero. The effect goes when the shot stops.
class ActivateParticle : public TimelineItem {
    TW_CLASS(ActivateParticle, TimelineItem);

    static inline Event<const Ref<ActivateParticle>&> onPlayParticle;
    static inline Event<const Ref<ActivateParticle>&> onStopParticle;

    /// What a listener of `onPlayParticle` does to grant it. Without the bone or the weapon nothing plays.
    void play(IParticlePlayer& player);

    void Trigger() override;
    void Stop() override;

    /// The effect's template.
    Ref<ParticleSystem> particle;
    bool isRotate = false;
    Vec3 offsetPosition;
    Vec3 offsetRotation;
    float delayMinValue = 0;
    float delayMaxValue = 0;

    /// A hero position, and the bone of whoever stands there.
    Ref<SceneObject> hero;
    std::string boneName = "pelvis";
    /// The bone must hold a weapon: with `weaponName`, that one.
    bool isWeapon = false;
    std::string weaponName;
    /// A position that must not be empty.
    std::string dependHeroName;

private:
    Ref<SceneObject> findParent() const;
    void announce();

    bool _isDue = false;
    Ref<ParticleSystem> _spawned;
};

} // namespace tw
