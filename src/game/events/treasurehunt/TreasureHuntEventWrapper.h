#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "game/data/events/GOTreasureHunt.h"

namespace tw {

struct MissionWrapper;
struct Requirement;

/// One event of `ISimpleLibrary<TreasureHuntEventTemplate>`.
struct TreasureHuntEventTemplate : Record {
    std::string ident;
    int level = 0;
    std::string nested_mission_id;
    List<Ptr<Requirement>> reqs;
    Ptr<RecompenseHelper> rewards;
    List<std::string> linked_events; ///< the GOTreasureHuntTypes names of the hunts that offer it

    TW_RECORD(TreasureHuntEventTemplate);
};

/// Joins one event's template to the hunt and to the event's mission.
struct TreasureHuntEventWrapper : Record {
    explicit TreasureHuntEventWrapper(std::string eventIdent);

    const std::string ident;
    const Ptr<TreasureHuntEventTemplate> template_; ///< empty when the catalogue lacks it

    Ptr<GOTreasureHunt> data() const;
    Ptr<MissionWrapper> missionWrapper() const;
    /// The status of the event that the player has picked, whichever that is.
    THStatus getStatus() const;
};

} // namespace tw
