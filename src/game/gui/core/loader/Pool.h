#pragma once

#include "engine/scene/Component.h"

namespace tw {

/// A component of a pooled object that wants to know when it is handed out and taken back.
class IPoolable : public virtual Object {
public:
    virtual void OnSpawn() = 0;
    virtual void OnUnspawn() = 0;
};

/// A pool does not call these: whoever spawns does, once the object is set up.
namespace PoolableUtils {

void NotifySpawn(ObjectArg root);
void NotifyUnspawn(ObjectArg root);

} // namespace PoolableUtils

/// Recycles copies of one template. Make it with `make<Pool>`; it never destroys an object.
class Pool : public virtual Object {
public:
    /// Free objects wait, inactive, under `parent`.
    Pool(ObjectArg original, ObjectArg parent);

    void Allocate(int count);
    Ref<SceneObject> Spawn();
    /// With `saveOffests` the rectangle gets the template's offsets.
    template <class T>
    Ref<T> SpawnInParent(ObjectArg parent, bool saveOffests = false) {
        return spawnUnder(parent, saveOffests)->getComponent<T>();
    }
    /// Throws for an object that this pool has not handed out.
    void Unspawn(ObjectArg object);

private:
    Ref<SceneObject> spawnUnder(ObjectArg parent, bool saveOffsets);
    void park(SceneObject& object);

    Ref<SceneObject> _template;
    Ref<SceneObject> _parent;
    List<Ref<SceneObject>> _freeObjects;
    List<Ref<SceneObject>> _spawnedObjects;
};

/// On every object that a pool has made.
class PoolComponent : public Component {
public:
    void Unspawn() { pool->Unspawn(object()); }

    Ptr<Pool> pool;
};

} // namespace tw
