/*
 * Finds the main camera by asking the engine first; only if that gives none, and disabled cameras
 * are acceptable, does it search the cameras for the main tag.
 */
#include "game/core/scene/CameraHelper.h"

#include "engine/render/Camera.h"

namespace tw::CameraHelper {

Ref<Camera> getMainCamera(bool enabledOnly) {
    const Ref<Camera> main = Camera::main();
    if (main || enabledOnly) {
        return main;
    }
    return SceneObject::findAllOfType<Camera>(true).find(
        [](const Ref<Camera>& camera) { return camera->object()->tag() == Camera::kMainTag; });
}

} // namespace tw::CameraHelper
