#pragma once

#include "base/Record.h"
#include "game/core/threading/WaitObjects.h"

namespace tw {

class SceneObject;

enum class ResourceType { Hero, Weapon, Ship };
TW_ENUM(ResourceType);

/// Makes copies of the 3D templates of heroes, weapons and ships by name. A missing template gives none.
class IResourcesObjectFactory : public virtual Object {
public:
    virtual Ref<SceneObject> loadObject(ResourceType resourceType, const std::string& name) = 0;
    /// The copy is made when the result is first read after the wait is ready.
    virtual Ptr<ICoroutineResult<Ref<SceneObject>>> loadObjectAsync(ResourceType resourceType,
                                                                    const std::string& name) = 0;
};

} // namespace tw
