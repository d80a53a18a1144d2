#pragma once

#include "game/core/threading/WaitObjects.h"

#include <array>

namespace tw {

class IResourcesObjectFactory;
class SceneObject;

namespace WeaponsFactoryHelper {

/// The right and the left name of "right;left".
std::array<std::string, 2> getWeaponsName(std::string_view weaponsTemplate);

} // namespace WeaponsFactoryHelper

/// Makes a hero's two weapons, right then left. An empty or unknown name gives an empty hand.
class IWeaponsFactory : public virtual Object {
public:
    using Weapons = std::array<Ref<SceneObject>, 2>;

    virtual Weapons createWeapons(const std::string& weaponRight, const std::string& weaponLeft) = 0;
    virtual Ptr<ICoroutineResult<Weapons>> createWeaponsAsync(const std::string& weapons) = 0;
};

class WeaponsFactory final : public IWeaponsFactory {
public:
    explicit WeaponsFactory(Ptr<IResourcesObjectFactory> objects);

    Weapons createWeapons(const std::string& weaponRight, const std::string& weaponLeft) override;
    Ptr<ICoroutineResult<Weapons>> createWeaponsAsync(const std::string& weapons) override;

private:
    Ptr<IResourcesObjectFactory> _objects;
};

} // namespace tw
