#pragma once

#include "base/List.h"
#include "base/Record.h"

#include <cstdint>
#include <string>

// What the things on the map are, and in which state. These records are built afresh for every request.

namespace tw {

struct PvPShipWrapper;

// Empty text stands for "none" in these records: no scene object, mission or ship group has an empty name.
struct MapObject : Record {
    std::string id;       // also the name of its scene object
    std::string parentId; // the mission or ship group that holds it
};

/// A mission shown as a battle point.
struct MapObjectEncounter : MapObject {
    enum class State { Invisible, Locked, OnCooldown, Active, Finished, FinishedInvisible };

    State state = State::Invisible;
    bool isExtraEncounter = false;
    int episodesCount = 0;
    int finishedEpisodes = 0;
    std::int64_t sideEncounterReloadTime = 0; // the server time at which the cooldown ends
    int cooldownDuration = 0;
    bool isHardMode = false;
    int levelRequirement = 0;
    std::string specialIconName; // marks the last encounter of its region

    /// Seconds; only of use in the state `OnCooldown`.
    std::int64_t cooldownRemaining() const;
};

namespace MapObjectEncounterStateExtention {

constexpr bool isInvisible(MapObjectEncounter::State state) {
    return state == MapObjectEncounter::State::Invisible || state == MapObjectEncounter::State::FinishedInvisible;
}

constexpr bool isFinished(MapObjectEncounter::State state) {
    return state == MapObjectEncounter::State::Finished || state == MapObjectEncounter::State::FinishedInvisible;
}

} // namespace MapObjectEncounterStateExtention

/// A site. Its `id` differs from `sceneObjectId` when a later site has taken the place.
struct MapObjectPvPBuilding : MapObject {
    enum class State { Locked, Active, UserIsOwner };

    State state = State::Locked;
    bool hasReward = false;
    std::string sceneObjectId;
};

/// A region on the global map. Its `id` is the region's mission; an invisible one has no ids.
struct MapObjectRegion : MapObject {
    enum class State { Invisible, Locked, HasMainQuest, HasHardMode, HasSideQuest, Finished };

    State state = State::Invisible;
    Ptr<MapObjectPvPBuilding> buildingData1;
    Ptr<MapObjectPvPBuilding> buildingData2;
    std::string regionId;
    List<std::string> extras; // all of its side encounters
    int mainQuestsCount = 0;
    int mainQuestsCompleted = 0;
    int sideEncountersCount = 0; // those that can be fought now
    int sideEncountersCompleted = 0;
    int hardModeCount = 0;
    int hardModeCompleted = 0;
    int shipsCount = 0;
    int shipsCompleted = 0;
    int chestsCount = 0;
    int chestsCompleted = 0;
};

/// A ship battle of a mission.
struct MapObjectShip : MapObject {
    enum class State { Locked, Active, PreliminaryEnded, Finished };

    State state = State::Locked;
};

/// Another player's ship. It is a ship too, so test for it first.
struct MapObjectPvPShip : MapObjectShip {
    Ptr<PvPShipWrapper> shipData;
};

struct MapObjectChest : MapObject {
    /// A `Waited` chest is held back until a later period of the day.
    enum class State { Locked, Active, Finished, Waited };

    State state = State::Locked;
};

/// The clan's boss. Durations are seconds.
struct MapObjectBoss : MapObject {
    enum class State { NotExisting, Available, Active, Finished, Cooldown };

    std::string eventId;
    std::int64_t remainCooldownDuration = 0;
    std::int64_t cooldownDuration = 0;
    bool loose = false; // the clan is short of the next stage
    State state = State::NotExisting;
};

/// The point of the weekly confrontation on the global map.
struct MapObjectWeekly : MapObject {
    enum class State { Locked, Active, PreliminaryEnded, Finished };

    std::string currentDay; // the localized short name of the weekday
    State state = State::Locked;
};

/// Like objects that one pool of the scene spawns: the daily chests, the daily ships or the PvP ships.
template <class T>
struct MapObjectPooled : MapObject {
    List<Ptr<T>> pooled;
};

} // namespace tw
