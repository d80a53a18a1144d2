#pragma once

#include "engine/scene/Component.h"

namespace tw {

class HeroController;
struct GOHero;
struct IHero;

/// Owns the hero models of one scene, and keeps them hidden between shots. A model's id is its place in the order of
/// adding, which in a battle is the hero's id; a hero whose model cannot be loaded still takes its place.
class HeroesManager : public Component {
    TW_CLASS(HeroesManager, Component);

    int heroesCount() const { return _heroes.count(); }

    /// Replaces all models by armed ones of these heroes.
    void createHeroes(const List<Ptr<GOHero>>& heroes);
    Ref<HeroController> addHero(const std::string& heroName, int enhance);
    Ref<HeroController> addHero(const Ptr<IHero>& hero);

    // These ignore a missing hero.
    void setWeapons(const Ref<HeroController>& hero, const std::string& weapons);
    void changeWeaponHands(const Ref<HeroController>& hero);
    void changeWeaponsVisible(const Ref<HeroController>& hero, bool visibleRight, bool visibleLeft);

    /// Also destroys whatever else lies under the manager.
    void deleteHeroesWithObjects();
    void deleteHeroes();
    void hideHero(int id);
    void hideAllHeroes();

    /// Both activate the model. By name, one that is lent to a cutscene is passed over.
    Ref<HeroController> getHero(int id);
    Ref<HeroController> getHero(const std::string& heroName);
    /// -1 for a stranger.
    int getHeroId(const Ref<HeroController>& hero) const;

private:
    Ref<HeroController> keep(const Ref<HeroController>& hero);

    List<Ref<HeroController>> _heroes;
};

using IHeroesManager = HeroesManager;

/// Which weapons the stand-alone sequence player hands out, by the kind that a shot's name mentions.
class WeaponsHelper : public Component {
    TW_CLASS(WeaponsHelper, Component);

    struct WeaponsHelperSettings {
        std::string weaponType;
        std::string weapons;
        std::string soundId;
    };

    List<WeaponsHelperSettings> weapons;
    std::string defaultWeapons;
};
TW_STRUCT(WeaponsHelper::WeaponsHelperSettings);

} // namespace tw
