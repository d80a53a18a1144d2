#pragma once

#include "standin/rules/Call.h"

/// Regions and missions. A region's mission stays active for good; its episodes are the missions of its main
/// encounters, which start when the player taps them. All other missions are started by quests.
namespace tw::standin {

/// Refuses with "unknown_mission" when the catalogue lacks the id.
const Json& missionTemplate(const Call& call, const std::string& id);

/// Opens every region whose flag "open_<id>" is set.
void openRegions(Call& call);
/// Starts the mission afresh, also when it is active or finished.
void startMission(Call& call, const std::string& id);

bool isEpisodeActive(const Call& call, const std::string& missionId, const std::string& episodeId);
bool isEpisodeFinished(const Call& call, const std::string& missionId, const std::string& episodeId);

/// Ends an encounter or chest mission, active or not, and moves its region's story on. A mission finished already
/// and no longer active is left as it is, and false is returned. Only a paid end grants the mission's own rewards and
/// counts as a deed.
bool finishMission(Call& call, const std::string& id, bool paysRewards);
/// Opens an episode of an active mission unless it is finished; false when it cannot be opened.
bool activateEpisode(Call& call, const std::string& missionId, const std::string& episodeId);
/// Opens the episode as `activateEpisode` does; an episode of a region is an encounter of its own, which starts.
void startEpisode(Call& call, const std::string& missionId, const std::string& episodeId);

/// Takes an action of an active episode ("win" for a battle, "open" for a chest): grants its rewards and opens the
/// episodes that follow. The last episode finishes the mission, which pays its own rewards in an event "level_rewards".
/// Refuses with "episode_not_active" or "unknown_action".
void finishEpisode(Call& call, const std::string& missionId, const std::string& episodeId, const std::string& action);

} // namespace tw::standin
