#pragma once

#include "game/graphics/particles/ParticleMaterialDestroyer.h"

namespace tw {

class ParticleSystem;

/// Starts its effect after a random delay, and can run it on real time while the game is slowed or paused.
class ParticleAnimator : public ParticleMaterialDestroyer {
    TW_CLASS(ParticleAnimator, ParticleMaterialDestroyer);

public:
    struct ParticleData {
        Ref<ParticleSystem> particle;
        float initialSize = 0;
    };

    /// The system on this object, and all systems under it.
    Ref<ParticleSystem> particle();
    const List<ParticleData>& particles();
    void stop() { isPlayed = false; }

    bool ignoreTimeScale = true;
    /// Makes up for the scale of the object two levels up.
    bool resize = false;
    float minDelay = 0;
    float maxDelay = 0;
    /// The component is advancing the effect.
    bool isPlayed = false;

protected:
    void whenStarted() override;

private:
    void frameUpdate() override;
    void playParticle();

    Ref<ParticleSystem> _particle;
    std::optional<List<ParticleData>> _particles;
};

} // namespace tw
