/*
 * Declares the factory that copies hero, weapon and ship templates, found by a path made from type
 * and name.
 */
#pragma once

#include "game/core/scene/IResourcesObjectFactory.h"

namespace tw {

class ILog;
class IResourceManager;

/// The object factory over the resource manager.
class ResourcesObjectFactory final : public IResourcesObjectFactory {
public:
    static constexpr const char* LogTag = "ResourcesObjectFactory";

    ResourcesObjectFactory(Ptr<ILog> log, Ptr<IResourceManager> resourceManager);

    Ref<SceneObject> loadObject(ResourceType resourceType, const std::string& name) override;
    // Gives a wait object even when no path can be made; that one is ready at once and its result
    // is empty.
    Ptr<ICoroutineResult<Ref<SceneObject>>> loadObjectAsync(ResourceType resourceType,
                                                            const std::string& name) override;

private:
    /// Logs why when there is none.
    std::optional<std::string> pathOf(ResourceType resourceType, const std::string& name) const;

    // The log hears of names and types that yield no path.
    Ptr<ILog> _log;
    Ptr<IResourceManager> _resourceManager;
};

} // namespace tw
