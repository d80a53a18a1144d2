#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace tw {

/// A "scene.yaml" file. Loading the scene copies the children of `content` as its roots.
struct SceneTemplate : Asset {
    Ptr<SceneObject> content;
};

} // namespace tw
