/*
 * Turns a resource type and a name into an asset path, has the resource manager load the template
 * there, and gives the caller a copy of it. The direct and the waiting route share `pathOf` and
 * `copyOf`, so they agree on paths and on what a miss gives. On the waiting route the copy is put
 * off until somebody reads the result.
 */
#include "game/core/scene/ResourcesObjectFactory.h"

#include "base/Fields.h"
#include "engine/scene/Component.h"
#include "game/core/log/ILog.h"
#include "game/core/resources/IResourceManager.h"

namespace tw {

TW_ENUM_VALUES(ResourceType, Hero, Weapon, Ship);

namespace {

Ref<SceneObject> copyOf(const Ptr<SceneObject>& original) {
    return original ? instantiate(*original) : nullptr;
}

// Wraps the loading of a template and makes the copy from it once. Later reads return that same
// copy, not a further one.
class WaitForSceneObject final : public ICoroutineResult<Ref<SceneObject>> {
public:
    explicit WaitForSceneObject(Ptr<IResourceManager::Loading> loading) : _loadingCoroutine(std::move(loading)) {}

    // Without a loading, as after an empty name, it is ready at once with no object, so a waiter
    // is not left hanging.
    bool ready() override { return !_loadingCoroutine || _loadingCoroutine->ready(); }

    Ref<SceneObject> result() const override {
        // The order of the tests matters: `_created` is set only once the loading is ready, so a
        // read that comes too early returns none and does not use up the one copy. A template that
        // proves missing sets it too, and is not tried again.
        if (_loadingCoroutine && _loadingCoroutine->ready() && !std::exchange(_created, true)) {
            _result = copyOf(_loadingCoroutine->result().as<SceneObject>());
        }
        return _result;
    }

private:
    Ptr<IResourceManager::Loading> _loadingCoroutine;
    // Mutable, because the const `result` fills them in on its first successful read.
    mutable Ref<SceneObject> _result;
    mutable bool _created = false;
};

} // namespace

ResourcesObjectFactory::ResourcesObjectFactory(Ptr<ILog> log, Ptr<IResourceManager> resourceManager)
    : _log(std::move(log)), _resourceManager(std::move(resourceManager)) {}

Ref<SceneObject> ResourcesObjectFactory::loadObject(ResourceType resourceType, const std::string& name) {
    const std::optional<std::string> path = pathOf(resourceType, name);
    return path ? copyOf(_resourceManager->getResource<SceneObject>(*path)) : nullptr;
}

Ptr<ICoroutineResult<Ref<SceneObject>>> ResourcesObjectFactory::loadObjectAsync(ResourceType resourceType,
                                                                                const std::string& name) {
    const std::optional<std::string> path = pathOf(resourceType, name);
    return make<WaitForSceneObject>(path ? _resourceManager->getResourceAsync<SceneObject>(*path) : nullptr);
}

// For the name "knight", a hero gives "Heroes/knight/knight", a weapon "Weapons/knight" and a ship
// "Ships/knight". Heroes have a folder of their own, hence the name twice.
std::optional<std::string> ResourcesObjectFactory::pathOf(ResourceType resourceType, const std::string& name) const {
    if (name.empty()) {
        _log->LogError(LogTag, "Resource name is empty!");
        return std::nullopt;
    }
    // The path formats by type: a switch rather than a table, so that the compiler names a type left out.
    switch (resourceType) {
    case ResourceType::Hero:
        return format("Heroes/{0}/{0}", name);
    case ResourceType::Weapon:
        return format("Weapons/{0}", name);
    case ResourceType::Ship:
        return format("Ships/{0}", name);
    }
    // Reached only by a value outside the enumerators, such as one cast from a number.
    _log->LogErrorFormat(LogTag, "There is no resource type {0} in resource map", enumName(resourceType));
    return std::nullopt;
}

} // namespace tw
