/*
 * Answers which heroes a shot holds and sets the camera's lens while it plays. On creation the
 * shot hooks the lens settings of its camera shots to its animations, so a lens is set when the
 * matching animation starts, on the camera that `CutscenePlayer` put into the `CinemaShot`. The
 * chosen field of view is static and carries over from shot to shot.
 */
#include "game/battle/scene/cutscenes/BattleCutscene.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "engine/render/Camera.h"
#include "engine/timeline/PlayAnimationEvent.h"
#include "engine/timeline/ShotTrack.h"
#include "game/battle/scene/cameras/ProtectCameraFromWallClip.h"
#include "game/graphics/VisualRandom.h"

namespace tw {
namespace {

constexpr float kLastMoment = 0.2f;
constexpr float kSameFovTolerance = 2.75f;
constexpr float kNarrowestFov = 15;

template <class Item>
List<Ref<Item>> inOrderOfTime(const Cutscene& cutscene) {
    List<Ref<Item>> items = cutscene.getComponentsInChildren<Item>(true);
    items.sortBy([](const Ref<Item>& item) { return item->fireTime; });
    return items;
}

} // namespace

TW_STRUCT_FIELDS(BattleCutscene::HeroesWeaponSettings, heroName, showWeapon);
TW_FIELDS(BattleCutscene, heroesSettings);
TW_FIELDS(CinemaShotSettings, cameraFov, isNearDOF);
TW_FIELDS(CutsceneObject, objectTypes);

List<std::string> BattleCutscene::getHeroesList() const {
    List<std::string> names;
    if (const Ref<SceneObject> track = object()->find(AnimationTrackName)) {
        for (const Ref<SceneObject>& child : track->children()) {
            const std::string name = text::toLower(child->name());
            // The lower-case copy serves only this test. The name goes out as written, since
            // `getHeroObject` searches by it.
            if (!text::contains(name, "camera") && !text::contains(name, "tracks")) {
                names.push_back(child->name());
            }
        }
    }
    return names;
}

Ref<SceneObject> BattleCutscene::getHeroObject(const std::string& heroName) const {
    return object()->findDescendant(heroName);
}

bool BattleCutscene::isHeroSet(const std::string& heroName) const {
    const Ref<SceneObject> position = getHeroObject(heroName);
    return position && position->childCount() > 0;
}

bool BattleCutscene::isShowWeapon(const std::string& heroName) const {
    return heroesSettings.find([&](const HeroesWeaponSettings& each) { return each.heroName == heroName; }).showWeapon;
}

void BattleCutscene::whenCreated() {
    const auto shots = inOrderOfTime<CinemaShot>(*this);
    const auto animations = inOrderOfTime<PlayAnimationEvent>(*this);
    // Pairs go by rank in time, not by equal times: the second shot gets the second animation. A
    // shot without settings still uses up its animation, and the longer list's surplus stays
    // unhooked.
    for (int index = 0; index < std::min(shots.count(), animations.count()); ++index) {
        if (const Ref<CinemaShotSettings> settings = shots[index]->getComponent<CinemaShotSettings>()) {
            animations[index]->onStartPlay += bind(settings, &CinemaShotSettings::setCameraProperties);
        }
    }
}

void BattleCutscene::whenAdvanced() {
    if (!_isLastReported && duration - runningTime() <= kLastMoment && onCheckLast) {
        // Raised before the call, so a handler that advances the shot isn't called again. A shot
        // of length 3 reports from 2.8 on.
        _isLastReported = true;
        onCheckLast();
    }
}

void CinemaShotSettings::setCameraProperties() {
    const Ref<Camera> camera = getComponent<CinemaShot>()->shotCamera;
    if (!camera) {
        return;
    }
    // With 0 stored, a wish for 52 gives a value from 49.75 to 52. That spread of 2.25 is below
    // the tolerance, so a next shot that also wants 52 keeps the value.
    if (std::abs(cameraFov - storedFovValue) > kSameFovTolerance) {
        storedFovValue = std::max(visualRandom().range(cameraFov - FOVRandom, cameraFov), kNarrowestFov);
    }
    camera->fieldOfView = storedFovValue;
    if (const Ref<ProtectCameraFromWallClip> guard = camera->getComponent<ProtectCameraFromWallClip>()) {
        guard->Reset();
    }
}

bool CutsceneObject::showsFor(CutsceneObjectType type) const {
    // `None` on either side matches, but an empty list matches no type, not even `None`.
    return objectTypes.any([type](CutsceneObjectType own) {
        return own == type || own == CutsceneObjectType::None || type == CutsceneObjectType::None;
    });
}

} // namespace tw
