#pragma once

#include "engine/scene/SceneObject.h"

namespace tw {

class BattleCutscene;
class HeroController;

/// Lends a hero's parts to a position of a cutscene, whose tracks then drive them. The hero's root stays behind.
namespace CutsceneAllocater {

Ref<SceneObject> getHeroPositionTransfrom(const BattleCutscene& cutscene, const std::string& positionName);
/// Destroys whatever stands at the position.
void cleanTransform(const BattleCutscene& cutscene, const std::string& positionName);
/// False, with nothing moved, when there is no such position or no hero.
bool allocateHero(const BattleCutscene& cutscene, const Ref<HeroController>& hero, const std::string& positionName);
/// Gives the hero back what stands at the position, in its rest pose; nothing when either is missing.
void deallocateHero(const BattleCutscene& cutscene, const Ref<HeroController>& hero, const std::string& positionName);

} // namespace CutsceneAllocater
} // namespace tw
