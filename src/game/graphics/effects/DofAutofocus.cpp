/*
 * Turns the positions of the cutscene's heroes into the depth of field of the post-effects, once a
 * frame. Initialize looks for both partners and enables the component only when they are there;
 * frameUpdate then hands the heroes to focusOn, which writes straight into the dof settings of
 * ImageEffects. Without heroes the component disables itself, and in this class only Initialize,
 * run again at ScenesLoaded, enables it.
 */
#include "game/graphics/effects/DofAutofocus.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/TheGame.h"
#include "game/graphics/effects/IDepthOfFieldTarget.h"
#include "game/graphics/effects/ImageEffects.h"

namespace tw {

namespace {

constexpr float kNearestFarStart = 0.004f;
constexpr float kNearestFarEnd = 0.005f;

float deepestOnScreen(const Camera& camera, const List<Ref<SceneObject>>& heroes) {
    // This start value is also the answer when no hero is on screen.
    float deepest = camera.nearClipPlane;
    for (const Ref<SceneObject>& hero : heroes) {
        const Vec3 seen = hero ? camera.worldToViewportPoint(hero->transform()->position()) : Vec3();
        if (seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1) {
            // The viewport depth is the distance along the view axis; a hero behind the camera has a negative one
            // and so never wins against the near clip distance.
            deepest = std::max(deepest, seen.z);
        }
    }
    return deepest;
}

} // namespace

TW_FIELDS(DofAutofocus, NearStart, NearEnd, FarStartOffset, FarEndOffset, FarCocRange, FarDistRange);

Event<>& DofAutofocus::onEnabled() {
    static Event<> event;
    return event;
}

void DofAutofocus::whenStarted() {
    _sceneLoadedHandler = service<IEventDispatcher>()->addEventListener(GlobalEventsName::ScenesLoaded,
                                                                        bind(this, &DofAutofocus::Initialize));
    // Scenes loaded before the handler was added raise no event for it, so the first search is
    // made here.
    Initialize();
}

void DofAutofocus::whenDestroyed() {
    if (_sceneLoadedHandler) {
        _sceneLoadedHandler->Dispose();
    }
}

void DofAutofocus::Initialize() {
    _imageEffects = getComponent<ImageEffects>();
    _cutsceneHelper = SceneObject::findOfType<IDepthOfFieldTarget>();
    setEnabled(_imageEffects && _imageEffects->enabled() && _cutsceneHelper);
    if (enabled()) {
        onEnabled()();
    }
}

void DofAutofocus::frameUpdate() {
    if (!_cutsceneHelper || !_cutsceneHelper->cutsceneHeroes()) {
        setEnabled(false);
        return;
    }
    focusOn(_cutsceneHelper->cutsceneHeroes().value(), _cutsceneHelper->isNearDOF());
}

void DofAutofocus::focusOn(const List<Ref<SceneObject>>& heroes, bool nearBlur) {
    const Ref<Camera> camera = _imageEffects->MainCamera;
    if (!camera || !camera->enabled()) {
        return;
    }
    const float start = deepestOnScreen(*camera, heroes) + FarStartOffset;
    const float far = camera->farClipPlane;
    DofSettings& dof = _imageEffects->dof;
    // With the default ranges a start of 7 lies halfway between 2 and 12, so the far blur is
    // halfway from 1 to 0.15, at 0.575.
    dof.farMaxCoC = math::lerp(FarCocRange.y, FarCocRange.x, math::inverseLerp(FarDistRange.x, FarDistRange.y, start));
    dof.nearStart = NearStart / far;
    dof.nearEnd = NearEnd / far;
    dof.nearMaxCoC = nearBlur ? 1 : 0;
    // The floors matter when the far clip distance is large: a start of 3 in 1000 gives 0.003,
    // raised to 0.004, and with no end offset the end becomes 0.005, still behind it.
    dof.farStart = std::max(start / far, kNearestFarStart);
    dof.farEnd = std::max(start / far + FarEndOffset / far, kNearestFarEnd);
}

} // namespace tw
