#pragma once

#include "game/data/heroes/GearData.h"
#include "game/data/heroes/HeroEnums.h"

namespace tw {

struct GOHero;

/// What the test battle screen edits and saves.
namespace TestBattle {

struct HeroData : Record {
    static constexpr char NoHero[] = "None";

    std::string heroName = NoHero;
    int heroLevel = 1;
    int heroEnhanceLevel = 0;
    int gearLevel = 0;
    List<Ptr<GearData>> gear;
    List<Ptr<GearData>> gems;
    List<Ptr<GearData>> skillbooks;
    List<Ptr<GearData>> paint;

    TW_RECORD(HeroData);
};

struct BattleSettings : Record {
    static constexpr char NoModification[] = "none";
    static constexpr int kPartySize = 3;

    std::string arena = "Beach";
    int attackProbability = 25;
    std::string modification = NoModification;
    int turnsLimit = 0;
    bool isHardMode = false;
    List<Ptr<HeroData>> allies;
    List<Ptr<HeroData>> enemies;

    /// Gives each side an entry for every row, whatever a saved file held.
    void completeParties();

    TW_RECORD(BattleSettings);
};

/// The battle heroes of the entries that name one.
List<Ptr<GOHero>> getHeroes(const List<Ptr<HeroData>>& heroes, HeroSide side);

} // namespace TestBattle
} // namespace tw
