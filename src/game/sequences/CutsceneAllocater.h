#pragma once

#include "engine/scene/SceneObject.h"

namespace tw {

class BattleCutscene;
class HeroController;

/// Lends a hero's parts to a position of a cutscene, whose tracks then drive them. The hero's root stays behind.
///
/// It holds no state, so it is a set of functions rather than an object that the sequence controller owns.
namespace CutsceneAllocater {

Ref<SceneObject> getHeroPositionTransfrom(const BattleCutscene& cutscene, const std::string& positionName);
/// Destroys at once whatever stands at the position, or under the object.
void cleanTransform(const BattleCutscene& cutscene, const std::string& positionName);
void cleanTransform(const Ref<SceneObject>& resultTransform);
/// False, with nothing moved, when there is no such position or no hero.
bool allocateHero(const BattleCutscene& cutscene, const Ref<HeroController>& hero, const std::string& positionName);
/// Moves the hero's parts under the object, in their rest pose; false when either is missing.
bool allocateHero(const Ref<SceneObject>& hero, const Ref<SceneObject>& resultTransform);
/// Gives the hero back what stands at the position, in its rest pose; nothing when either is missing.
void deallocateHero(const BattleCutscene& cutscene, const Ref<HeroController>& hero, const std::string& positionName);

} // namespace CutsceneAllocater
} // namespace tw
