/*
 * Places copies of one scene object under named spawn points and removes them by name. A point is
 * free while it has no children, so the scene tree itself is the record of what is taken. New
 * objects get a random free point, and saved ones return to the point named in their data.
 */
#include "game/map/scene/ObjectsPool.h"

#include "engine/scene/Transform.h"
#include "game/graphics/VisualRandom.h"
#include "game/map/objects/IPoolObjectsSaver.h"
#include "game/map/scene/MapSceneObject.h"

namespace tw {

TW_FIELDS(ObjectsPool, sceneObject);

// Seeded from the game's source of looks rather than from the clock, so that a run under test repeats itself.
ObjectsPool::ObjectsPool() : _rnd(visualRandom().nextBits()) {}

List<Ref<SceneObject>> ObjectsPool::getFreePoints() const {
    return points().filter([](const Ref<SceneObject>& point) { return point->childCount() == 0; });
}

Ref<MapSceneObject> ObjectsPool::addSceneObject(const std::string& objectName, const Ptr<PoolObjectData>& data) {
    // Saved data goes straight to its named point, without asking whether that point is free. Only
    // a new object can fail because the pool is full, which gives null.
    if (data) {
        return innerAddSceneObject(objectName, data);
    }
    const List<Ref<SceneObject>> free = getFreePoints();
    if (free.empty()) {
        return nullptr;
    }
    const auto place = make<PoolObjectData>();
    place->parentName = free[_rnd.next(free.count())]->name();
    return innerAddSceneObject(objectName, place);
}

Ref<MapSceneObject> ObjectsPool::innerAddSceneObject(const std::string& objectName, const Ptr<PoolObjectData>& data) {
    const Ref<SceneObject> point =
        points().find([&](const Ref<SceneObject>& it) { return it->name() == data->parentName; });
    // A saved name that matches no point gives null, and nothing is created or announced.
    if (!point) {
        return nullptr;
    }
    const Ref<MapSceneObject> added = instantiate(sceneObject, point);
    added->object()->setName(objectName);
    added->transform()->setLocalPosition({});
    added->transform()->setLocalEulerAngles({0, static_cast<float>(_rnd.next(360)), 0});
    onObjectAdded(added);
    return added;
}

void ObjectsPool::removeFromPool(const std::string& objectName) {
    for (const Ref<SceneObject>& point : points()) {
        if (const Ref<SceneObject> pooled = point->find(objectName)) {
            // Listeners are told before the object is destroyed, so they still receive its
            // component.
            onObjectRemoved(pooled->getComponent<MapSceneObject>());
            pooled->destroy();
        }
    }
}

} // namespace tw
