#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/SceneObject.h"

namespace tw {

/// Where a touch would reach the object right now; nothing while it is covered or off the screen.
std::optional<Vec2> tapPoint(const Ref<SceneObject>& object);

} // namespace tw
