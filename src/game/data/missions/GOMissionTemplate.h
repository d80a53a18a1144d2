#pragma once

// The static description of a mission and its episodes.

#include "base/Record.h"

namespace tw {

struct GOLevelObjectState;
struct GearData;
struct RecompenseHelper;

/// One enemy hero of a troop.
struct GOLevelSoldier : Record {
    GOLevelSoldier() = default;
    GOLevelSoldier(std::string id, int level, int enhancement, int gear_level, List<Ptr<GearData>> gear,
                   List<Ptr<GearData>> gems, List<Ptr<GearData>> skillboks);

    std::string id;
    int level = 0;
    int enhancement = 0;
    int gear_level = 0;
    List<Ptr<GearData>> gear;
    List<Ptr<GearData>> gems;
    List<Ptr<GearData>> skillboks; // the data files' spelling
    List<Ptr<GearData>> paint;

    TW_RECORD(GOLevelSoldier);
};

/// One outcome of an episode.
struct GOLevelObjectAction : Record {
    List<std::string> next; // the episodes it opens
    Ptr<RecompenseHelper> rewards;

    TW_RECORD(GOLevelObjectAction);
};

/// An episode: an encounter, a chest or a site.
struct GOLevelObject : Record {
    std::string id;
    std::string type;
    std::string submission_id;
    StringMap<Ptr<GOLevelObjectAction>> actions;
    List<Ptr<GOLevelSoldier>> troop;
    bool enabled = false;
    bool finished = false;
    int level = 0;
    int max_level = 0;
    std::string battle_arena;
    std::string vip_multiplier_type;
    int battle_difficulty = 0;
    std::string player_avatar; // of the opponent
    std::string player_name;

    TW_RECORD(GOLevelObject);
};

namespace GOLevelObjectExtensions {
/// The episodes that the outcomes open, in their order and with repeats.
List<std::string> getNextEpisodeKeys(const GOLevelObject& episode);
} // namespace GOLevelObjectExtensions

struct GOMissionTemplate : Record {
    std::string id;
    std::string type;
    int level = 0;
    bool extra_encounter = false;
    int max_level = 0;
    int turn_limit = 0;
    List<std::string> initial_episodes;
    StringMap<Ptr<GOLevelObject>> episodes;
    std::string battle_arena;
    std::string initial_quest;
    Ptr<RecompenseHelper> level_rewards;
    bool hard_mode = false;
    bool dont_hide_on_finish = false;

    bool isMainEncounter() const { return !extra_encounter && !hard_mode; }

    TW_RECORD(GOMissionTemplate);
};

/// An episode's template joined with the player's state of it.
struct LevelObjectWrapper : Record {
    enum class State { Locked, Active, Finished };

    std::string id;
    State state = State::Locked;
    Ptr<GOLevelObject> levelObjectTemplate;
    Ptr<GOLevelObjectState> levelObject;

    TW_RECORD(LevelObjectWrapper);
};
TW_ENUM(LevelObjectWrapper::State);

} // namespace tw
