#pragma once

#include "base/List.h"
#include "engine/scene/Component.h"

namespace tw {

class IResourcesObjectFactory;

/// On a ship's model: how it sails.
class ShipData : public Component {
    TW_CLASS(ShipData, Component);

    float maxLinearSpeed = 10;
    /// Degrees a second.
    float maxAngularSpeed = 100;
    float navMeshAgentRadius = 5;
};

class IShipFactory : public virtual Object {
public:
    /// Loads the model "Ships/<shipName>" beside the control object and ties the two. Nothing when either is missing.
    virtual Ref<SceneObject> createShip(const Ref<SceneObject>& shipControl, const std::string& shipName) = 0;
};

class ShipFactory final : public IShipFactory {
public:
    static constexpr int MaxPriority = 100;
    static constexpr char LogTag[] = "ShipFactory";

    explicit ShipFactory(Ptr<IResourcesObjectFactory> objects) : _objects(std::move(objects)) {}

    Ref<SceneObject> createShip(const Ref<SceneObject>& shipControl, const std::string& shipName) override;

private:
    void reportWithoutBuoyancy(const std::string& shipName);

    const Ptr<IResourcesObjectFactory> _objects;
    List<std::string> _withoutBuoyancy; ///< models reported once each
};

} // namespace tw
