#pragma once

#include "base/List.h"
#include "base/Weak.h"

#include <string>

namespace tw {

class HeroController;
class IResourcesObjectFactory;
struct GOHero;
struct IHero;

/// Makes a hero's 3D model: named and graded, unarmed, and a root of the active scene. A hero whose template cannot be
/// loaded gives none.
class IHeroesFactory : public virtual Object {
public:
    /// Painted too.
    virtual Ref<HeroController> createHero(const Ptr<IHero>& hero) = 0;
    virtual Ref<HeroController> createHero(const std::string& heroName, int enhanceLevel) = 0;
};

class HeroesFactory final : public IHeroesFactory {
public:
    explicit HeroesFactory(Ptr<IResourcesObjectFactory> objects);

    Ref<HeroController> createHero(const Ptr<IHero>& hero) override;
    Ref<HeroController> createHero(const std::string& heroName, int enhanceLevel) override;
    List<Ref<HeroController>> createHeroes(const List<Ptr<GOHero>>& heroes);

private:
    Ptr<IResourcesObjectFactory> _objects;
};

} // namespace tw
