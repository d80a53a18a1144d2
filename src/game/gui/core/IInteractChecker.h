#pragma once

#include "base/Event.h"

namespace tw {

/// Lets a tutorial step stop the usual reaction of a named scene object, and hear when the player tries it.
class IInteractChecker : public virtual Object {
public:
    /// At every `canInteract`, whatever its answer.
    Event<const std::string&> notifyInteractionCheck;

    /// Blocks are counted: each needs its own removal.
    virtual void addBlock(const std::string& sceneObjectName) = 0;
    virtual void removeBlock(const std::string& sceneObjectName) = 0;
    virtual bool canInteract(const std::string& objectName) = 0;
};

} // namespace tw
