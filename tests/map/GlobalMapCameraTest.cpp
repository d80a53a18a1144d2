/*
 * Checks how far the global map's camera can be dragged along its path when a control point is
 * destroyed, with a controller wired by hand to bare points and no map scene loaded.
 */
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/map/camera/GlobalMapCameraController.h"
#include "support/game/GameTest.h"

namespace tw {
namespace {

class GlobalMapCamera : public GameTest {
protected:
    static Ref<Transform> pointAt(Vec3 position) {
        const Ref<SceneObject> point = SceneObject::create("Point");
        point->transform()->setPosition(position);
        return point->transform();
    }
};

// A path with a point gone ends before it: the far end of the drag is the last point still there.
TEST_F(GlobalMapCamera, APathEndsBeforeItsFirstMissingPoint) {
    const Ref<Transform> lost = pointAt({50, 0, 0});
    const Ref<GlobalMapCameraController> camera =
        SceneObject::create("GlobalMap")->addComponent<GlobalMapCameraController>();
    camera->MainCamera = SceneObject::create("Camera")->addComponent<Camera>();
    camera->PivotPoint = pointAt({});
    camera->PitchRotationHelper = pointAt({});
    // The point beyond the gap tells the outcomes apart: a path that skipped the gap would end at
    // 100, not at 10.
    camera->ControlPoints = {pointAt({0, 0, 0}), pointAt({10, 0, 0}), lost, pointAt({100, 0, 0})};
    camera->HorizontalPosition = 1;
    // Destroyed only after the list holds it, so its entry stays at index 2, the number in the
    // error.
    lost->object()->destroyNow();
    runFrames(2);
    expectError("control point 2 of the path is missing");
    EXPECT_EQ(camera->PivotPoint->position(), Vec3(10, 0, 0));

    camera->HorizontalPosition = 0.5f;
    runFrames(1);
    // Half of the shortened path from 0 to 10.
    EXPECT_EQ(camera->PivotPoint->position(), Vec3(5, 0, 0));
}

} // namespace
} // namespace tw
