/*
 * Schedules the start of the effect after a random delay. On real time the start merely sets a
 * flag, and the frame step then advances the system itself; otherwise the system plays normally.
 */
#include "game/graphics/particles/ParticleAnimator.h"

#include "base/Numbers.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/graphics/VisualRandom.h"

namespace tw {

TW_FIELDS(ParticleAnimator, ignoreTimeScale, resize, minDelay, maxDelay);

Ref<ParticleSystem> ParticleAnimator::particle() {
    if (!_particle) {
        _particle = getComponent<ParticleSystem>();
    }
    return _particle;
}

// The list is made once, on first use, so it holds the start sizes from before `whenStarted`
// rescales them.
const List<ParticleAnimator::ParticleData>& ParticleAnimator::particles() {
    if (!_particles) {
        _particles = getComponentsInChildren<ParticleSystem>(true).map([](const Ref<ParticleSystem>& system) {
            return ParticleData{system, system->startSize};
        });
    }
    return *_particles;
}

void ParticleAnimator::whenStarted() {
    // The delay fields are multiplied by 1000 and cut to a whole number: 1.5 becomes 1500.
    const std::int64_t delay = truncateToLong(visualRandom().range(minDelay, maxDelay) * 1000);
    service<IScheduler>()->schedule(delay, bind(this, &ParticleAnimator::playParticle));

    const Ref<SceneObject> parent = object()->parent();
    // Zero also stands for a missing object two levels up, and skips the division. At a scale of
    // 2, a start size of 3 becomes 1.5.
    const float scale = parent && parent->parent() ? parent->parent()->transform()->localScale().x : 0;
    if (resize && scale != 0) {
        for (const ParticleData& data : particles()) {
            data.particle->startSize = data.initialSize / scale;
        }
    }
}

void ParticleAnimator::playParticle() {
    if (ignoreTimeScale) {
        isPlayed = true;
    } else if (particle()) {
        particle()->play();
    }
}

void ParticleAnimator::frameUpdate() {
    if (isPlayed && ignoreTimeScale && particle()) {
        particle()->simulate(Time::unscaledDeltaTime());
    }
}

} // namespace tw
