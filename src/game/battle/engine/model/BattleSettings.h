#pragma once

// What a mediator tells the model about one battle.

#include "base/Record.h"

namespace tw {

struct GOHero;

struct BattleSettings : Record {
    std::string arenaName;
    int attackProbability = 0; // percent: how well the computer plays
    bool isUseTactics = false;
    bool isUseFatality = false;
    bool canSurrend = false;
    bool canSkipTutorial = false;
    bool isHardMode = false; // lost with the first hero
};

/// Bonuses for the whole battle, by "hero_hp", "hero_dmg" and "hero_crit".
struct BuffSettings {
    StringMap<float> playerBuffs;
    StringMap<float> enemiesBuffs;
    std::string faction;           // of the running faction event, if any
    StringMap<float> factionBuffs; // for its heroes on both sides; the keys begin with "faction_"
};

/// One wave of enemies.
struct HeroesPack {
    List<Ptr<GOHero>> heroes;
};

/// A plain description of a hero. No battle reads it, nor would it read a scene component without data or behaviour
/// put beside it, so there is no such component.
struct BattleHero {
    std::string heroName;
    int heroLvl = 0;
    bool enhance = false;
};

} // namespace tw
