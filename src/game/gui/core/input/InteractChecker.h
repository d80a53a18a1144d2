/*
 * Keeps the names of objects that may not be interacted with and answers queries by exact name,
 * telling listeners of each query.
 */
#pragma once

#include "base/List.h"
#include "game/gui/core/IInteractChecker.h"

namespace tw {

class InteractChecker : public IInteractChecker {
public:
    void addBlock(const std::string& sceneObjectName) override { _blockInteractWith.push_back(sceneObjectName); }
    void removeBlock(const std::string& sceneObjectName) override { _blockInteractWith.remove(sceneObjectName); }

    bool canInteract(const std::string& objectName) override {
        // Decided first: a listener may lift the block.
        const bool allowed = !_blockInteractWith.contains(objectName);
        // Sent for refused objects as well, so a listener cannot take this call as proof that the
        // interaction goes ahead.
        notifyInteractionCheck(objectName);
        return allowed;
    }

private:
    List<std::string> _blockInteractWith;
};

} // namespace tw
