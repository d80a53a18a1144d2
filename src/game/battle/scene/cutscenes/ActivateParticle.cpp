#include "game/battle/scene/cutscenes/ActivateParticle.h"

#include "base/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Layers.h"
#include "game/battle/scene/cutscenes/BattleCutscene.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/data/settings/IGameSettings.h"
#include "game/graphics/VisualRandom.h"
#include "game/graphics/particles/IParticlePlayer.h"

namespace tw {

TW_TABLE(ActivateParticle) {
    TW_MEMBERS(particle, isRotate, offsetPosition, offsetRotation, delayMinValue, delayMaxValue, boneName, isWeapon,
               weaponName, dependHeroName);
    TW_OPTIONAL(hero);
}

void ActivateParticle::Trigger() {
    if (!particle || (!dependHeroName.empty() && !cutscene().as<BattleCutscene>()->isHeroSet(dependHeroName))) {
        return;
    }
    const bool isBlood = particle->object()->layer() == Layers::byName("ParticlesBlood");
    if (isBlood && !service<IGameSettings>()->settings()->blood_active) {
        return;
    }
    _isDue = true;
    // Bound to the event, so a shot taken away meanwhile (as a skip does) takes its waiting effect along unannounced:
    // that is the ordinary course, not an error to log.
    const float delay = visualRandom().range(delayMinValue, delayMaxValue);
    service<IScheduler>()->schedule(static_cast<std::int64_t>(delay * 1000), bind(this, &ActivateParticle::announce));
}

void ActivateParticle::Stop() {
    // A stopped shot starts no effect that was still waiting.
    _isDue = false;
    // Left alone, it would stay on the hero or in the shot and go on when that is next shown.
    if (_spawned) {
        service<IParticlePlayer>()->destroyParticle(_spawned);
    }
    onStopParticle(this);
}

void ActivateParticle::play(IParticlePlayer& player) {
    if (const Ref<SceneObject> parent = findParent(); parent && particle) {
        _spawned = player.playParticle(instantiate(particle), parent, offsetPosition, offsetRotation, isRotate);
    }
}

Ref<SceneObject> ActivateParticle::findParent() const {
    if (!hero) {
        return object();
    }
    const Ref<SceneObject> bone = hero->findDescendant(boneName);
    if (!bone || !isWeapon) {
        return bone;
    }
    const bool holdsIt = bone->childCount() > 0 && (weaponName.empty() || bone->child(0)->name() == weaponName);
    return holdsIt ? bone : nullptr;
}

void ActivateParticle::announce() {
    if (std::exchange(_isDue, false)) {
        onPlayParticle(this);
    }
}

} // namespace tw
