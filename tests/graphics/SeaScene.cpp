/*
 * Builds a small sea for graphics tests out of a text description and hands out its pixels.
 * openSea stores the quality first, then replaces the scene, looks up its main camera and lets two
 * frames run. Until it has been called, _scene is null and effects() has nothing to search.
 */
#include "graphics/SeaScene.h"

#include "base/Text.h"
#include "game/data/settings/IGameSettings.h"
#include "game/graphics/effects/ImageEffects.h"
#include "game/graphics/quality/IQualityManager.h"
#include "game/gui/core/IScreenManager.h"

namespace tw {

void SeaScene::chooseQuality(Quality quality) {
    service<IGameSettings>()->settings()->graphics_quality = quality;
    service<IGameSettings>()->save();
    service<IQualityManager>()->initManager();
}

void SeaScene::openSea(Quality quality, const std::string& mood) {
    chooseQuality(quality);
    // Gone before the new scene is spawned, so that the old camera cannot compete for
    // Camera::main() below.
    if (_scene) {
        _scene->destroyNow();
    }
    // The mood fills the placeholder: "Morning" makes the first child use Graphics/Morning.
    _scene = spawn(text::replace(R"(
children:
  - {use: Graphics/MOOD}
  - {use: Graphics/PlaneOcean}
  - {use: Graphics/MainCamera, position: [0, 11, -24], rotation: [14, 0, 0]}
  - {use: Graphics/Weather, ModificationEnvironment: {sun: Sun}}
  - {use: Graphics/Lightning}
  - {name: Isle, model: Models/Islands/shallows_medium_a, position: [-11, 0, 12]}
  - {model: Models/Islands/shallows_large, position: [34, 0, 75]}
  - {name: Ship, model: Models/Ships/brig, position: [9, 0, 5], rotation: [0, 235, 0], Buoyancy: {Rolling: {Amplitude: 0.04}}})",
                                 "MOOD", mood));
    _camera = Camera::main();
    if (effects()->enabled()) {
        ScreenInstanceData screen;
        screen.logicScene = "Sea";
        effects()->applyScreen(screen);
    }
    runFrames(2);
}

Ref<ImageEffects> SeaScene::effects() const {
    return _scene->getComponentInChildren<ImageEffects>();
}

Bitmap SeaScene::shot(const std::string& name) {
    saveShot(name);
    return screenshot();
}

} // namespace tw
