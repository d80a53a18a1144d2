#pragma once

#include "base/OrderedMap.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/heroes/IGOHeroFactory.h"

namespace tw {

class IGearModel;
class IHeroesLibrary;
struct BookParams;
struct GearTemplate;
struct GOHeroTemplate;
struct GOHeroTemplateAbility;
struct HeroGearTemplate;
template <class T>
class ISimpleLibrary;

/// Gear, tiers, factions and enhancement factors that the static data lacks add nothing to a hero.
///
/// The sums of the gear and gem bonuses belong to one build and are handed from step to step, not kept in the
/// factory: so a build that another build sets off (a screen that rebuilds a hero while one is built) cannot mix
/// them up, and nothing asks afterwards whether the last build had any. A mercenary's time and id and the tactic are
/// set within `getHero` itself.
class GOHeroFactory final : public IGOHeroFactory {
public:
    GOHeroFactory(Ptr<IHeroesLibrary> heroesLib, Ptr<ISimpleLibrary<GearTemplate>> gearLibrary,
                  Ptr<ISimpleLibrary<HeroGearTemplate>> heroGearLibrary);

    Ptr<GOHero> getHero(const std::string& heroName, const Ptr<IHero>& hero) override;
    Ptr<GOHero> getHero(const std::string& heroName, int level, int enhanceLevel, int gearLevel,
                        const Ptr<GearInfo>& gearInfo) override;
    Ptr<GOHero> getEmptyHero(const std::string& heroName) override;
    void removeExtraAbility(const Ptr<GOHero>& hero) override;

private:
    struct GearBonuses;
    using Abilities = StringMap<Ptr<GOHeroTemplateAbility>>;

    void loadHeroParams(GOHero& hero, const GOHeroTemplate& heroTemplate) const;
    void loadHeroGear(GOHero& hero, const GearInfo& gearInfo) const;
    GearBonuses sumGearBonuses(const GOHero& hero) const;
    List<Abilities> bookSkills(const Ptr<GOHero>& hero) const;
    Ptr<BookParams> firstBookParams(const GOHero& hero) const;
    double weightOf(const GOHero& hero, const GOHeroTemplate& heroTemplate, const GearBonuses& bonuses) const;

    Ptr<IHeroesLibrary> _heroesLib;
    Ptr<ISimpleLibrary<GearTemplate>> _gearLibrary;
    Ptr<ISimpleLibrary<HeroGearTemplate>> _heroGearLibrary;
    LazyInjection<IGearModel> _gearModel;
};

} // namespace tw
