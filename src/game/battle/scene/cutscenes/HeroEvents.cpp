#include "game/battle/scene/cutscenes/HeroEvents.h"

#include "base/Fields.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/timeline/Cutscene.h"

namespace tw {

TW_TABLE(HeroDamage) {}
TW_FIELDS(HeroChangeWeapon, heroName, weaponName);
TW_FIELDS(HeroChangeWeaponHands, heroName);
TW_FIELDS(ChangeWeaponVisible, heroName, showRightWeapon, showLeftWeapon);
TW_FIELDS(Trail, heroName, isRightTrail, isLeftTrail, trailTime);

void Trail::Trigger() {
    _trails.clear();
    const Ref<SceneObject> hero = cutscene()->object()->findDescendant(heroName);
    if (hero && isRightTrail) {
        startTrail(*hero, "r_weapon");
    }
    if (hero && isLeftTrail) {
        startTrail(*hero, "l_weapon");
    }
}

// The trail goes on following the blade after the action, until the shot stops.
void Trail::End() {}

void Trail::Stop() {
    for (const Ref<TrailRenderer>& trail : std::exchange(_trails, {})) {
        if (trail) {
            trail->clear();
        }
    }
}

// Our trail renderer samples its bone every frame on its own and fades by its `time`, so the action only starts
// and clears it: there are no sub-steps of the frame for it to drive.
void Trail::startTrail(SceneObject& hero, std::string_view boneName) {
    const Ref<SceneObject> bone = hero.findDescendant(boneName);
    if (const Ref<TrailRenderer> trail = bone ? bone->getComponentInChildren<TrailRenderer>() : nullptr) {
        trail->time = trailTime;
        trail->emitting = true;
        _trails.push_back(trail);
    }
}

} // namespace tw
