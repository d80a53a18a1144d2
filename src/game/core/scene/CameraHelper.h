#pragma once

#include "base/Weak.h"

namespace tw {

class Camera;

namespace CameraHelper {

/// The camera tagged as the main one; a disabled or inactive one too, unless `enabledOnly`.
Ref<Camera> getMainCamera(bool enabledOnly = true);

} // namespace CameraHelper

} // namespace tw
