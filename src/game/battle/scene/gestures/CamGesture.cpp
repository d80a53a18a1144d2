/*
 * Each frame copies the main camera's position, rotation and field of view onto this one; while
 * there is no main camera, the last values stay.
 */
#include "game/battle/scene/gestures/CamGesture.h"

#include "base/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace tw {

TW_FIELDS(CamGesture, _camera);

void CamGesture::frameUpdate() {
    if (const Ref<Camera> main = Camera::main()) {
        transform()->setPosition(main->transform()->position());
        transform()->setRotation(main->transform()->rotation());
        _camera->fieldOfView = main->fieldOfView;
    }
}

} // namespace tw
