/*
 * Moves a hero's child objects under a named child of a cutscene's animation track, and back
 * again. Each move looks the position up by name and does nothing when it or the hero is absent.
 * Lending empties the position before filling it, so what still stands there at that moment is
 * destroyed.
 */
#include "game/sequences/CutsceneAllocater.h"

#include "engine/particles/TrailRenderer.h"
#include "game/battle/scene/cutscenes/BattleCutscene.h"
#include "game/battle/scene/heroes/HeroController.h"
#include "game/core/scene/SceneObjectExtensions.h"

namespace tw::CutsceneAllocater {

// An empty name counts as no position, and the null result makes the callers below do nothing.
Ref<SceneObject> getHeroPositionTransfrom(const BattleCutscene& cutscene, const std::string& positionName) {
    const Ref<SceneObject> track = cutscene.object()->find(BattleCutscene::AnimationTrackName);
    return track && !positionName.empty() ? track->find(positionName) : nullptr;
}

void cleanTransform(const BattleCutscene& cutscene, const std::string& positionName) {
    cleanTransform(getHeroPositionTransfrom(cutscene, positionName));
}

void cleanTransform(const Ref<SceneObject>& resultTransform) {
    if (resultTransform) {
        SceneUtils::destroyChildren(resultTransform, true);
    }
}

bool allocateHero(const BattleCutscene& cutscene, const Ref<HeroController>& hero, const std::string& positionName) {
    const Ref<SceneObject> position = getHeroPositionTransfrom(cutscene, positionName);
    if (!position || !hero) {
        return false;
    }
    // The hero may be standing there already, and must not be cleaned away with the rest.
    hero->hideHero();
    cleanTransform(position);
    return allocateHero(hero->object(), position);
}

bool allocateHero(const Ref<SceneObject>& hero, const Ref<SceneObject>& resultTransform) {
    if (!hero || !resultTransform) {
        return false;
    }
    List<Ref<SceneObject>> parts = hero->children();
    while (!parts.empty()) {
        SceneObjectExtensions::InitializeParent(parts.takeLast(), resultTransform);
    }
    // Clearing follows the move, since a trail that kept its points would draw a streak from the
    // old place to the new.
    for (const Ref<TrailRenderer>& trail : resultTransform->getComponentsInChildren<TrailRenderer>(true)) {
        trail->clear();
    }
    return true;
}

// The children are handed over without a check of whose they are, so the caller must name the hero
// that was lent to this position.
void deallocateHero(const BattleCutscene& cutscene, const Ref<HeroController>& hero, const std::string& positionName) {
    const Ref<SceneObject> position = getHeroPositionTransfrom(cutscene, positionName);
    if (!position || !hero) {
        return;
    }
    // From the last to the first, as they came, so that the hero has its parts back in their own order.
    List<Ref<SceneObject>> parts = position->children();
    while (!parts.empty()) {
        SceneObjectExtensions::InitializeParent(parts.takeLast(), hero->object());
    }
}

} // namespace tw::CutsceneAllocater
