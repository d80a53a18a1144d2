/*
 * Places the camera at a fixed height over the plane, facing its target, and gives access to the
 * scene's player camera.
 */
#include "game/map/camera/PlaneCameraController.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/SceneObjects.h"

namespace tw {
namespace {

constexpr char kLogTag[] = "PlaneCameraController";

} // namespace

TW_TABLE(PlaneCameraController) {}

Ref<PlaneCameraController> PlaneCameraController::instance() {
    return SceneObjects::PlayerCamera::instance();
}

Ref<IPlayerCamera> SceneObjects::playerCamera() {
    return PlayerCamera::instance();
}

Vec3 PlaneCameraController::planeNormal() const {
    return Plane->up();
}

// Only x and z follow the target; `LocalOffset.y` is used as a world height, so raising the target
// does not lift the camera. Turning comes last, as the direction depends on the new place.
void PlaneCameraController::placeCamera() {
    const Vec3 place = LookAtTarget->transformPoint(LocalOffset);
    TargetCamera->transform()->setPosition({place.x, LocalOffset.y, place.z});
    TargetCamera->transform()->lookAt(LookAtTarget->position());
}

void PlaneCameraController::reportOutOfBounds() {
    service<ILog>()->LogError(kLogTag, "position out of bounds!");
}

} // namespace tw
