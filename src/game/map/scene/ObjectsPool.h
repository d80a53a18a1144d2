#pragma once

#include "base/Event.h"
#include "base/Random.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace tw {

class MapSceneObject;
struct PoolObjectData;

/// Spawns the chests or ships of a region. Its children are the spawn points, and each holds one object.
class ObjectsPool : public Component {
    TW_CLASS(ObjectsPool, Component);

    ObjectsPool();

    Event<const Ref<MapSceneObject>&> onObjectAdded;
    Event<const Ref<MapSceneObject>&> onObjectRemoved;
    /// The template of the objects.
    Ref<MapSceneObject> sceneObject;

    List<Ref<SceneObject>> points() const { return object()->children(); }
    virtual List<Ref<SceneObject>> getFreePoints() const;
    /// At the saved point, or without `data` at a random free one. Nothing when there is no such point.
    virtual Ref<MapSceneObject> addSceneObject(const std::string& objectName, const Ptr<PoolObjectData>& data);
    virtual void removeFromPool(const std::string& objectName);

protected:
    virtual Ref<MapSceneObject> innerAddSceneObject(const std::string& objectName, const Ptr<PoolObjectData>& data);

    Random _rnd;
};

} // namespace tw
