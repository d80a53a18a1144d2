#pragma once

#include "game/data/missions/GOMission.h"
#include "game/data/missions/GOMissionTemplate.h"

namespace tw {

// A region needs no such wrapper: the map reads its template by its id wherever it is needed.

// A region's opened state joined with its template would serve no operation of the map (the state holds only the
// region's id, which finds the template), so there is no record for the pair.

/// A mission's template joined with the player's state of it.
struct MissionWrapper : Record {
    Ptr<GOMissionTemplate> missionTemplate;
    Ptr<GOMission> mission; // empty unless the mission is active
    bool finished = false;
    int activeEpisodesCount = 0;
    int finishedEpisodesCount = 0;

    int episodesCount() const { return missionTemplate ? missionTemplate->episodes.count() : 0; }
};

/// Walks over a mission's episodes. An unknown episode gives nothing.
namespace MissionWrapperExtension {

Ptr<LevelObjectWrapper> getEpisodeWrapper(const MissionWrapper& wrapper, const std::string& episodeId);
/// Empty when any of them is unknown.
List<Ptr<GOLevelObject>> getInitialEpisodes(const MissionWrapper& wrapper);
/// The episode that the player fights next.
Ptr<LevelObjectWrapper> getNextEncounterEpisode(const MissionWrapper& wrapper);
/// A finished episode counts as being at the mission's highest level. Callers that hold the episode pass its id.
int getEpisodeLevel(const MissionWrapper& wrapper, const std::string& episodeId);
/// The episode itself or, depth first, one that follows it.
Ptr<GOLevelObject> episodeWithLevelLessThan(const MissionWrapper& wrapper, const Ptr<GOLevelObject>& episode,
                                            int level);

} // namespace MissionWrapperExtension
} // namespace tw
