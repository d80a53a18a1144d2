/*
 * Places effects under locator objects, plays them and removes them when they end. The playing
 * operations all lead to the `playParticle` that takes a live system, which records the effect and
 * starts a watcher on it. Stopping only lets an effect run out, and the watcher then destroys it
 * along with its locator. A part meant for the world is detached and has a watcher of its own.
 */
#include "game/graphics/particles/ParticlePlayer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/log/ILog.h"
#include "game/core/resources/IResourceManager.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/graphics/particles/ParticleAnimator.h"
#include "game/graphics/particles/ParticlesCollisionPlaneController.h"
#include "game/graphics/particles/ParticlesToWorld.h"

namespace tw {

ParticlePlayer::ParticlePlayer(Ptr<ILog> log, Ptr<IResourceManager> resourceManager,
                               Ptr<IHomeThreadHelper> homeThreadHelper)
    : _log(std::move(log)),
      _resourceManager(std::move(resourceManager)),
      _homeThreadHelper(std::move(homeThreadHelper)) {}

Ref<ParticleSystem> ParticlePlayer::playParticle(const std::string& particlePath, ObjectArg parent,
                                                 std::optional<Vec3> offsetPosition, std::optional<Vec3> offsetRotation,
                                                 bool isRotate) {
    const Ref<SceneObject> effect = _resourceManager->getResource<SceneObject>(particlePath);
    if (!effect) {
        return nullptr;
    }
    // An effect without a system on its root object ends in the error branch of the other
    // overload.
    const Ref<ParticleSystem> particle = instantiate(effect)->getComponent<ParticleSystem>();
    return playParticle(particle, parent, offsetPosition, offsetRotation, isRotate);
}

Ref<ParticleSystem> ParticlePlayer::playParticle(const Ref<ParticleSystem>& particle, ObjectArg parent,
                                                 std::optional<Vec3> offsetPosition, std::optional<Vec3> offsetRotation,
                                                 bool isRotate) {
    if (!particle) {
        _log->LogError(LogTag, "Particle not set");
        return nullptr;
    }
    // A fresh instance stands at its template's pose, which so becomes its offset from the locator.
    Transform& effect = *particle->transform();
    // The pose is read before the change of parent and set again as a local one. A template at (0,
    // 2, 0) with an offset of (1, 0, 0) ends up at (1, 2, 0) from the parent, if nothing is
    // turned.
    const Vec3 position = effect.position();
    const Vec3 scale = effect.worldScale();
    const Quat rotation = isRotate ? Quat() : effect.localRotation();
    const Ref<SceneObject> locator =
        createLocator(parent, offsetPosition.value_or(Vec3()), offsetRotation.value_or(Vec3()));
    particle->object()->setParent(locator, false);
    // Our cameras pick what they draw by layer, so an effect takes the layer of where it is put (an interface effect
    // would otherwise be drawn by no camera).
    particle->object()->setLayerRecursively(locator->layer());
    effect.setLocalPosition(position);
    effect.setLocalScale(scale);
    effect.setLocalRotation(rotation);

    // Effects destroyed with their parent are forgotten here, rather than kept as empty entries for the life of the
    // game.
    _particles.removeIf([](const Ref<ParticleSystem>& recorded) { return !recorded; });
    _particles.push_back(particle);
    // The effect has to be in place by now, because the detached part no longer follows the
    // locator.
    detachWorldPart(*particle);
    // Playing comes before the watcher, which would destroy a system that it found idle.
    particle->play();
    _homeThreadHelper->executeCoroutine(particleWatcher(particle));
    return particle;
}

Ref<ParticleSystem> ParticlePlayer::playUIParticle(const std::string& resoursesPath, const Ref<RectTransform>& parent,
                                                   bool oneScale) {
    return playUIParticle(_resourceManager->getResource<SceneObject>(resoursesPath), parent, oneScale);
}

Ref<ParticleSystem> ParticlePlayer::playUIParticle(const Ref<SceneObject>& particle, const Ref<RectTransform>& parent,
                                                   bool oneScale) {
    if (!particle) {
        return nullptr;
    }
    // Sizes are changed on the new instance, so the template keeps its own, and before playing, so
    // the first particles have the right size. A start size of 0.5 under a parent 200 wide becomes
    // 100. Unless `oneScale` is set, `parent` must not be null.
    const Ref<SceneObject> effect = instantiate(particle);
    if (!oneScale) {
        for (const Ref<ParticleSystem>& system : effect->getComponentsInChildren<ParticleSystem>()) {
            system->startSize *= parent->rect().width;
        }
    }
    return playParticle(effect->getComponent<ParticleSystem>(), parent, {}, {}, false);
}

Ref<SceneObject> ParticlePlayer::createLocator(ObjectArg parent, Vec3 offsetPosition, Vec3 offsetRotation) const {
    const Ref<SceneObject> locator = SceneObject::create(ParticleLocatorName, parent);
    locator->transform()->setLocalPosition(offsetPosition);
    locator->transform()->setLocalEulerAngles(offsetRotation);
    return locator;
}

void ParticlePlayer::detachWorldPart(ParticleSystem& particle) {
    const Ref<ParticlesToWorld> part = particle.getComponentInChildren<ParticlesToWorld>();
    // A marker on the effect's own object is ignored, since detaching that would pull the whole
    // effect off its locator.
    if (!part || part->object() == particle.object()) {
        return;
    }
    part->object()->setParent(nullptr);
    if (const auto plane = part->getComponentInChildren<ParticlesCollisionPlaneController>()) {
        plane->updatePosition();
    }
    if (const Ref<ParticleSystem> system = part->getComponent<ParticleSystem>()) {
        // The part has left the effect's hierarchy, so it is started and watched separately. It is
        // not in `_particles`, so the stop and destroy operations do not reach it directly.
        system->play();
        _homeThreadHelper->executeCoroutine(destroyWhenFinished(system, &particle));
    }
}

// The reference is taken by value because the routine goes on after its caller has returned.
Routine ParticlePlayer::particleWatcher(Ref<ParticleSystem> particle) {
    if (!particle) {
        co_return;
    }
    const Ref<ParticleAnimator> animator = particle->getComponent<ParticleAnimator>();
    // An effect that its animator advances also waits for `isPlayed` to go false, which is why
    // `stopParticle` stops the animator as well. If the effect is destroyed from outside, the loop
    // ends and `destroyParticle` has nothing to do.
    while (particle && (particle->isPlaying() || (animator && animator->isPlayed))) {
        co_await nextFrame;
    }
    destroyParticle(particle);
}

/// A detached part is under no locator, so nothing else would ever take it out of the scene.
Routine ParticlePlayer::destroyWhenFinished(Ref<ParticleSystem> detached, Ref<ParticleSystem> effect) {
    while (detached && detached->isPlaying()) {
        // A looping part would never finish alone, so it is stopped once its effect is gone, and
        // its object goes when it no longer plays.
        if (!effect && detached->loop) {
            detached->stop();
        }
        co_await nextFrame;
    }
    if (detached) {
        detached->object()->destroy();
    }
}

void ParticlePlayer::stopParticle(const Ref<ParticleSystem>& particle) {
    if (!particle) {
        return;
    }
    particle->stop();
    if (const Ref<ParticleAnimator> animator = particle->getComponent<ParticleAnimator>()) {
        animator->stop();
    }
}

void ParticlePlayer::stopAllParticles(ObjectArg parent) {
    for (const Ref<ParticleSystem>& particle : _particles) {
        const Ref<SceneObject> locator = particle ? particle->object()->parent() : nullptr;
        // The effect's parent is its locator, so the object given to `playParticle` is one level
        // further up. Effects placed deeper below `parent` are not stopped.
        if (locator && locator->parent() == parent.get()) {
            stopParticle(particle);
        }
    }
}

void ParticlePlayer::stopAllParticles() {
    for (const Ref<ParticleSystem>& particle : _particles) {
        // Stopping leaves the list unchanged, so it can be done while walking through it.
        stopParticle(particle);
    }
}

void ParticlePlayer::destroyParticle(const Ref<ParticleSystem>& particle) {
    if (!particle) {
        return;
    }
    // Only a locator of ours goes with the effect, never the parent of a system that somebody else placed.
    const Ref<SceneObject> holder = particle->object()->parent();
    (holder && holder->name() == ParticleLocatorName ? holder : particle->object())->destroy();
    _particles.remove(particle);
}

void ParticlePlayer::destroyAllParticles() {
    while (!_particles.empty()) {
        // Each entry is taken out first, because `destroyParticle` returns early for an effect
        // that is already gone and would leave it in the list, and the loop would not end.
        destroyParticle(_particles.takeLast());
    }
}

} // namespace tw
