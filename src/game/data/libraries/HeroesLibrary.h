/*
 * Answers lookups of heroes from a private map and of factions from the map inherited from
 * `IHeroesLibrary`, so the two kinds of template live in different places. Prices and level
 * calculations are separate const queries, and `update` is the one public method here that is free
 * to change the object. The private `load...` methods each take one section of the data.
 */
#pragma once

#include "game/data/libraries/DataFileReader.h"
#include "game/data/libraries/IHeroesLibrary.h"

namespace tw {

// Named here only by reference, so this declaration is enough for the header.
struct HeroesCatalogue;

/// Loads the heroes from the downloaded data. A hero or faction whose file is bad is logged and left out.
class HeroesLibrary : public IHeroesLibrary {
public:
    static constexpr char LogTag[] = "HeroesLibrary";
    static constexpr char HeroesFileName[] = "heroes.json";
    static constexpr char HeroesClientFileName[] = "heroes_client.json";
    static constexpr char FactionsFileName[] = "factions.json";
    static constexpr char BaseEnhanceName[] = "base";
    // Takes a number: 3 gives "level_3".
    static constexpr char EnhanceLevelTemplate[] = "level_{0}";

    HeroesLibrary(Ptr<ILog> log, Ptr<IWritableStorage> storage, Ptr<IJsonToDictionary> json);

    Ptr<GOHeroTemplate> heroById(std::string_view id) const override { return _heroes.get(id); }
    // Reads the public field of the interface, so a change made to `factionsParams` from outside
    // shows up here at once.
    Ptr<GOHeroTemplate> factionById(std::string_view name) const override { return factionsParams.get(name); }
    Ptr<RecompenseHelper> getFusePrice(int gearLevel, GOHeroRarity rarity) const override;
    EnhancePrice getEnhancePrice(int enhanceLevel, GOHeroRarity rarity) const override;
    void calculateLevel(std::string_view heroName, int& level, int& exp, int maximumLevel = 0) const override;
    void update() override;

private:
    void loadHeroes(const HeroesCatalogue& catalogue);
    void raiseMaximumParams(const GOHeroTemplate& hero);
    void loadEnhancement(const HeroesCatalogue& catalogue);
    void loadFactions();
    void loadStamina(const Stamina& stamina);
    void loadFusePrices(const Ptr<Price>& prices);
    void loadClientScale();
    int getValueOrDefault(std::string_view name, int value, int fallback) const;

    Ptr<ILog> _log;
    DataFileReader _reader;
    StringMap<Ptr<GOHeroTemplate>> _heroes;
    OrderedMap<int, Ptr<Price>> _enhancePrice;
    Ptr<Price> _fusePrice;
};

} // namespace tw
