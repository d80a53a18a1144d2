#pragma once

#include "base/Record.h"
#include "game/data/heroes/GearData.h"
#include "game/data/heroes/HeroEnums.h"
#include "game/data/heroes/IHero.h"

namespace tw {

struct GOHero;

/// A hero as the server sends it in team lists, troops and defence teams.
struct GOMissionHero : IHero {
    std::string id;
    int l = 0; // level
    int enhancement = 0;
    int gear_level = 0;
    List<Ptr<GearData>> gear;
    List<Ptr<GearData>> gems;
    List<Ptr<GearData>> skillbooks;
    List<Ptr<GearData>> paint;
    std::int64_t expired_at = 0; // when a lent hero leaves, 0 for never
    std::string merc_id;

    const std::string& heroName() const override { return id; }
    int level() const override { return l; }
    int enhanceLevel() const override { return enhancement; }
    int gearLevel() const override { return gear_level; }
    const List<Ptr<GearData>>& paintData() const override { return paint; }
    const List<Ptr<GearData>>& gearData() const { return gear; }
    const List<Ptr<GearData>>& gemsData() const { return gems; }
    const List<Ptr<GearData>>& skillbooksData() const { return skillbooks; }

    Ptr<GearInfo> gearInfo() const;

    TW_RECORD(GOMissionHero);
};

/// A hero that the player owns or has hired. PlayerHeroExtension answers the questions about it.
struct PlayerHero : GOMissionHero {
    Ptr<GOHero> goHero; // built by the game model after each change
    int exp = 0;        // within the current level
    int stamina = 0;
    std::int64_t stamina_timestamp = 0; // when the next part of stamina returns
    std::int64_t stamina_left = 0;
    GOHeroStatus status = GOHeroStatus::open;

    /// When a hired hero leaves, 0 for an own one. It hides the base's field, which stays 0 in a PlayerHero.
    std::int64_t expired_at = 0;

    /// The enhancement level as a row of "I".
    static std::string getEnhanceLevelString(int enhance);

    TW_RECORD(PlayerHero, GOMissionHero);
};

/// A hero on both sides of a battle, for the end window.
struct PlayerHeroChange : Record {
    Ptr<PlayerHero> heroBefore;
    Ptr<PlayerHero> heroAfter;
};

} // namespace tw
