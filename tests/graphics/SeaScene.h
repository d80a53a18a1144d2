#pragma once

#include "engine/render/Camera.h"
#include "game/graphics/Quality.h"
#include "support/engine/Pixels.h"
#include "support/game/GameTest.h"

namespace tw {

class ImageEffects;

/// A small stretch of the game's sea, with islands and a ship, to try the effects on.
class SeaScene : public GameTest {
protected:
    SeaScene() : GameTest({.engine = {.width = 960, .height = 540}}) {}

    /// As when the player has chosen the level and the game has restarted.
    void chooseQuality(Quality quality);
    /// Replaces the scene, as a change of screen does. `mood` names the template of its light.
    void openSea(Quality quality, const std::string& mood = "Morning");
    Ref<ImageEffects> effects() const;
    Bitmap shot(const std::string& name);

    Ref<SceneObject> _scene;
    Ref<Camera> _camera;
};

} // namespace tw
