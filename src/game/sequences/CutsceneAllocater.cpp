#include "game/sequences/CutsceneAllocater.h"

#include "engine/particles/TrailRenderer.h"
#include "game/battle/scene/cutscenes/BattleCutscene.h"
#include "game/battle/scene/heroes/HeroController.h"
#include "game/core/scene/SceneObjectExtensions.h"

namespace tw::CutsceneAllocater {

Ref<SceneObject> getHeroPositionTransfrom(const BattleCutscene& cutscene, const std::string& positionName) {
    const Ref<SceneObject> track = cutscene.object()->find(BattleCutscene::AnimationTrackName);
    return track && !positionName.empty() ? track->find(positionName) : nullptr;
}

void cleanTransform(const BattleCutscene& cutscene, const std::string& positionName) {
    if (const Ref<SceneObject> position = getHeroPositionTransfrom(cutscene, positionName)) {
        SceneUtils::destroyChildren(position, true);
    }
}

bool allocateHero(const BattleCutscene& cutscene, const Ref<HeroController>& hero, const std::string& positionName) {
    const Ref<SceneObject> position = getHeroPositionTransfrom(cutscene, positionName);
    if (!position || !hero) {
        return false;
    }
    // The hero may be standing there already, and must not be cleaned away with the rest.
    hero->hideHero();
    SceneUtils::destroyChildren(position, true);
    for (const Ref<SceneObject>& part : hero->object()->children()) {
        SceneObjectExtensions::InitializeParent(part, position);
    }
    for (const Ref<TrailRenderer>& trail : position->getComponentsInChildren<TrailRenderer>(true)) {
        trail->clear();
    }
    return true;
}

void deallocateHero(const BattleCutscene& cutscene, const Ref<HeroController>& hero, const std::string& positionName) {
    const Ref<SceneObject> position = getHeroPositionTransfrom(cutscene, positionName);
    if (!position || !hero) {
        return;
    }
    for (const Ref<SceneObject>& part : position->children()) {
        SceneObjectExtensions::InitializeParent(part, hero->object());
    }
}

} // namespace tw::CutsceneAllocater
