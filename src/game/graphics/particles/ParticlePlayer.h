/*
 * Declares a player that starts particle systems, named by a resource path or handed over ready,
 * under a scene object or a UI rectangle. Each play call returns a reference, the handle that the
 * caller passes back to stop or destroy that one effect; the calls for all effects need none. The
 * work that outlasts a call is declared as private routines.
 */
#pragma once

#include "base/Routine.h"
#include "game/graphics/particles/IParticlePlayer.h"

namespace tw {

class IHomeThreadHelper;
class ILog;
class IResourceManager;

class ParticlePlayer : public IParticlePlayer {
public:
    static constexpr char LogTag[] = "ParticlePlayer";
    static constexpr char ParticleLocatorName[] = "ParticleLocator";

    ParticlePlayer(Ptr<ILog> log, Ptr<IResourceManager> resourceManager, Ptr<IHomeThreadHelper> homeThreadHelper);

    // The offsets are optional, so "none given" stays distinct from a zero vector. `createLocator`
    // takes plain vectors: an absent offset has to be resolved before it is called.
    Ref<ParticleSystem> playParticle(const std::string& particlePath, ObjectArg parent,
                                     std::optional<Vec3> offsetPosition, std::optional<Vec3> offsetRotation,
                                     bool isRotate) override;
    Ref<ParticleSystem> playParticle(const Ref<ParticleSystem>& particle, ObjectArg parent,
                                     std::optional<Vec3> offsetPosition, std::optional<Vec3> offsetRotation,
                                     bool isRotate) override;
    Ref<ParticleSystem> playUIParticle(const std::string& resoursesPath, const Ref<RectTransform>& parent,
                                       bool oneScale) override;
    Ref<ParticleSystem> playUIParticle(const Ref<SceneObject>& particle, const Ref<RectTransform>& parent,
                                       bool oneScale) override;
    void stopParticle(const Ref<ParticleSystem>& particle) override;
    void stopAllParticles(ObjectArg parent) override;
    void stopAllParticles() override;
    void destroyParticle(const Ref<ParticleSystem>& particle) override;
    void destroyAllParticles() override;

private:
    Ref<SceneObject> createLocator(ObjectArg parent, Vec3 offsetPosition, Vec3 offsetRotation) const;
    void detachWorldPart(ParticleSystem& particle);
    // Routines take their references by value: the coroutine keeps its own copy, where a `const
    // Ref&` could dangle after the first suspension.
    Routine particleWatcher(Ref<ParticleSystem> particle);
    Routine destroyWhenFinished(Ref<ParticleSystem> detached, Ref<ParticleSystem> effect);

    Ptr<ILog> _log;
    Ptr<IResourceManager> _resourceManager;
    Ptr<IHomeThreadHelper> _homeThreadHelper;
    List<Ref<ParticleSystem>> _particles;
};

} // namespace tw
