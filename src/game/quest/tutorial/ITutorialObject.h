#pragma once

#include "base/Object.h"
#include "engine/scene/SceneObject.h"

namespace tw {

/// A pointer of the tutorial that the registry shows or hides by its priority: an arrow, a tip, a hint or a hand.
class ITutorialObject : public virtual Object {
public:
    /// -1 for one that takes no part in the ranking, or is leaving.
    virtual int objectPriority() const = 0;
    virtual Ref<SceneObject> gameObject() const = 0;
};

} // namespace tw
