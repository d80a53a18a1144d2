/*
 * Moves copies of a template between a list of free objects and a list of spawned ones. Spawn
 * takes from the first and makes a copy when it is empty; Unspawn puts the object back through
 * park, which also receives each new copy.
 */
#include "game/gui/core/loader/Pool.h"

#include "base/Error.h"
#include "engine/ui/RectTransform.h"

namespace tw {

void PoolableUtils::NotifySpawn(ObjectArg root) {
    for (const Ref<IPoolable>& poolable : root->getComponentsInChildren<IPoolable>(true)) {
        poolable->OnSpawn();
    }
}

void PoolableUtils::NotifyUnspawn(ObjectArg root) {
    for (const Ref<IPoolable>& poolable : root->getComponentsInChildren<IPoolable>(true)) {
        poolable->OnUnspawn();
    }
}

Pool::Pool(ObjectArg original, ObjectArg parent) : _template(original.get()), _parent(parent.get()) {}

void Pool::Allocate(int count) {
    for (int made = 0; made < count; ++made) {
        const Ref<SceneObject> object = instantiate(_template, _parent);
        // Lets the object be given back through its own component, without the caller knowing the
        // pool.
        object->addComponent<PoolComponent>()->pool = this;
        park(*object);
    }
}

Ref<SceneObject> Pool::Spawn() {
    // Free objects wait under their parent and die with it; such a one is no longer there to hand out.
    _freeObjects.removeIf([](const Ref<SceneObject>& object) { return !object; });
    if (_freeObjects.empty()) {
        Allocate(1);
    }
    // The object parked last goes out first; the allocation above ensures that there is one.
    const Ref<SceneObject> object = _freeObjects.takeLast();
    _spawnedObjects.push_back(object);
    object->setActive(true);
    return object;
}

Ref<SceneObject> Pool::spawnUnder(ObjectArg parent, bool saveOffsets) {
    const Ref<SceneObject> object = Spawn();
    object->setParent(parent, false);
    object->transform()->resetLocalPose();
    if (saveOffsets) {
        const Ref<RectTransform> original = RectTransform::of(_template);
        RectTransform::of(object)->setOffsets(original->offsetMin(), original->offsetMax());
    }
    return object;
}

void Pool::Unspawn(ObjectArg object) {
    // The removal is also the ownership test: a second Unspawn of one object throws, because the
    // first took it off the spawned list, and so does a null.
    if (!object || !_spawnedObjects.remove(object.get())) {
        throw Error("Trying to unspawn object from another pool");
    }
    park(*object);
}

void Pool::park(SceneObject& object) {
    object.setActive(false);
    object.setParent(_parent, false);
    object.transform()->resetLocalPose();
    _freeObjects.push_back(&object);
}

} // namespace tw
