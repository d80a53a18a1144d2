/*
 * Creates the weapon objects for a hero's right and left hand, either at once from two names or
 * asynchronously from one "right;left" string. The asynchronous way starts up to two loads and
 * wraps them in one result that is ready when both are.
 */
#include "game/battle/scene/heroes/WeaponsFactory.h"

#include "base/Text.h"
#include "engine/scene/SceneObject.h"
#include "game/core/scene/IResourcesObjectFactory.h"

namespace tw {
namespace {

using Loading = Ptr<ICoroutineResult<Ref<SceneObject>>>;

// Joins two loads into one. A null load stands for an empty hand and counts as ready, so two empty
// hands are ready at once.
class WaitForWeapons final : public ICoroutineResult<IWeaponsFactory::Weapons> {
public:
    WaitForWeapons(Loading right, Loading left) : _right(std::move(right)), _left(std::move(left)) {}

    bool ready() override { return isLoaded(); }

    IWeaponsFactory::Weapons result() const override {
        // Asked too early, it gives two empty hands, even if one weapon has already arrived.
        if (!isLoaded()) {
            return {};
        }
        return {_right ? _right->result() : nullptr, _left ? _left->result() : nullptr};
    }

private:
    bool isLoaded() const { return (!_right || _right->ready()) && (!_left || _left->ready()); }

    Loading _right;
    Loading _left;
};

} // namespace

std::array<std::string, 2> WeaponsFactoryHelper::getWeaponsName(std::string_view weaponsTemplate) {
    List<std::string> names = text::split(weaponsTemplate, ';');
    // Makes both indices valid whatever the number of parts: "a" gives "a" and an empty left name,
    // and "a;b;c" loses "c".
    names.resize(2);
    return {names[0], names[1]};
}

WeaponsFactory::WeaponsFactory(Ptr<IResourcesObjectFactory> objects) : _objects(std::move(objects)) {}

IWeaponsFactory::Weapons WeaponsFactory::createWeapons(const std::string& weaponRight, const std::string& weaponLeft) {
    const auto create = [&](const std::string& name) {
        return name.empty() ? nullptr : _objects->loadObject(ResourceType::Weapon, name);
    };
    return {create(weaponRight), create(weaponLeft)};
}

Ptr<ICoroutineResult<IWeaponsFactory::Weapons>> WeaponsFactory::createWeaponsAsync(const std::string& weapons) {
    const auto load = [&](const std::string& name) {
        return name.empty() ? nullptr : _objects->loadObjectAsync(ResourceType::Weapon, name);
    };
    const auto [right, left] = WeaponsFactoryHelper::getWeaponsName(weapons);
    return make<WaitForWeapons>(load(right), load(left));
}

} // namespace tw
