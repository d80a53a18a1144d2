/*
 * Stands one hero's model up for viewing, swaps it for another at once or with a slide, and turns
 * it as the player drags. Both kinds of swap end in the `replaceHero` that takes a model, which
 * picks the animation's start time and makes the new model the current one. In a slide the old
 * model outlives that step and is destroyed by a scheduled call.
 */
#include "game/heroes/roster/info/GUICharacterStandPoint.h"

#include "base/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/battle/scene/heroes/HeroesFactory.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/scene/SceneUtils.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/GOHeroTemplate.h"
#include "game/data/libraries/IHeroesLibrary.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {
namespace {

constexpr float kSlideDistance = 5;
constexpr int kSlideMilliseconds = 400;

// The tween ignores the time scale, so the slide also runs while game time is slowed or stopped.
void slide(ObjectArg model, float toX) {
    Tweens::moveTo(
        model, {toX, 0, 0},
        {.time = kSlideMilliseconds / 1000.0f, .ease = EaseCurveType::easeOutCubic, .ignoreTimeScale = true});
}

} // namespace

TW_TABLE(GUICharacterStandPoint) {}

Ref<HeroController> GUICharacterStandPoint::createModel(const Ptr<GOHero>& hero) {
    const Ref<HeroController> model = service<IHeroesFactory>()->createHero(hero);
    if (model) {
        // The weapon is taken from the hero's template in the library, looked up by name.
        model->setWeapons(service<IHeroesLibrary>()->heroById(hero->HeroName)->weapon_prefab);
    }
    return model;
}

void GUICharacterStandPoint::replaceHero(const Ptr<GOHero>& hero, Kind type) {
    if (const Ref<HeroController> model = createModel(hero)) {
        replaceHero(model, type, true);
    }
}

void GUICharacterStandPoint::replaceHero(const Ref<HeroController>& newHero, Kind type, bool removeOld) {
    std::optional<float> startTime =
        type == HeroController::HeroType::BoosterScreen ? 0 : HeroController::RandomStartTime;
    // A model of the same hero goes on from the old one's clip time, so a refresh does not make it
    // jump. The time must be read before `clear` destroys the old model.
    if (_hero && _hero->heroName() == newHero->heroName()) {
        startTime = _hero->playingClipTime();
    }
    if (removeOld) {
        clear();
    }
    _type = type;
    _hero = GUIUtils::defaults(newHero, object());
    _hero->playAnimation({}, type, startTime);
}

void GUICharacterStandPoint::replaceHeroAnimated(const Ref<HeroController>& newHero, bool moveLeft, Kind type) {
    const Ref<HeroController> old = _hero;
    if (!old) {
        replaceHero(newHero, std::nullopt, true);
        return;
    }
    // The old model is kept here because it still has to slide out.
    replaceHero(newHero, type, false);

    // The stand faces the camera, so its x runs to the left.
    const float exitX = moveLeft ? kSlideDistance : -kSlideDistance;
    // With `moveLeft` the old model goes from 0 to 5, while the new one starts at -5 and ends at
    // 0.
    slide(old, exitX);
    // The delay equals the slide's length. The lambda holds the old model itself, since `_hero` is
    // the new one by now.
    service<IScheduler>()->schedule(kSlideMilliseconds, [old] { SceneUtils::disableDestroy(old); });
    newHero->transform()->setLocalPosition({-exitX, 0, 0});
    slide(newHero, 0);
}

void GUICharacterStandPoint::clear() {
    if (_hero) {
        _hero->object()->destroyNow();
    }
}

void GUICharacterStandPoint::togglePreview(bool show) {
    // Showing a model that is already active stops here, so its animation is not started again.
    if (!_hero || (show && _hero->object()->activeSelf())) {
        return;
    }
    _hero->object()->setActive(show);
    if (show) {
        _hero->playAnimation();
    }
}

void GUICharacterStandPoint::onDrag(PointerEventData& event) {
    if (_hero) {
        _hero->transform()->rotate({0, -event.delta.x, 0});
    }
}

void GUICharacterStandPoint::whenEnabled() {
    if (_hero) {
        _hero->playAnimation();
    }
}

} // namespace tw
