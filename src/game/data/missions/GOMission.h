#pragma once

// The player's progress in missions. An episode is one object on a region's map.

#include "base/Record.h"

namespace tw {

struct GOMissionHero;

struct EncounterExtra : Record {
    int l = 0; // level

    TW_RECORD(EncounterExtra);
};

struct GOMissionStash : Record {
    int turn_count = 0;

    TW_RECORD(GOMissionStash);
};

struct GOLevelObjectState : Record {
    List<Ptr<GOMissionHero>> enemy;
    int level = 0;

    TW_RECORD(GOLevelObjectState);
};

struct GOMission : Record {
    std::string id;
    int level = 0;
    List<std::string> active_episodes;
    List<std::string> finished_episodes;
    StringMap<Ptr<GOLevelObjectState>> episodes;
    StringMap<Ptr<EncounterExtra>> encounter; // by episode id
    Ptr<GOMissionStash> stash;
    std::string mid;

    TW_RECORD(GOMission);
};

struct GOPlayerMissions : Record {
    StringMap<Ptr<GOMission>> active;
    StringMap<int> finished;

    TW_RECORD(GOPlayerMissions);
};

} // namespace tw
