/*
 * Declares the lookup of missions over two sources, the player's state and the catalogue of
 * templates. It keeps no results of its own, so callers that need fresh counts ask again instead
 * of holding a wrapper.
 */
#pragma once

#include "game/data/libraries/ISimpleLibrary.h"
#include "game/map/missions/IMissionHelper.h"

namespace tw {

class IPlayerState;

/// Builds a fresh wrapper for every question.
class MissionHelper final : public IMissionHelper {
public:
    MissionHelper(Ptr<IPlayerState> playerState, Ptr<ISimpleLibrary<GOMissionTemplate>> missionLibrary);

    /// The text after the first "@"; empty without one.
    static std::string regionNameFromMissionName(const std::string& missionName);

    Ptr<MissionWrapper> getMission(const std::string& missionId) const override;
    Ptr<MissionWrapper> getMission(const Delegate<bool(const std::string&)>& predicate) const override;
    Ptr<MissionWrapper> getActiveMission(const std::string& missionId) const override;
    Ptr<MissionWrapper> getActiveMissionWithEpisode(const std::string& episodeName) const override;
    List<Ptr<MissionWrapper>> getAllChildMissions(const std::string& parentMissionId) const override;
    List<Ptr<MissionWrapper>> getActiveChildMissions(const std::string& parentMissionId) const override;

private:
    // In the order of the player's active table; empty when the player has no mission records.
    List<std::string> activeIds() const;
    // Keeps the order of `ids`, which is how both public child lists get theirs.
    List<Ptr<MissionWrapper>> childrenAmong(const List<std::string>& ids, const std::string& parentMissionId) const;

    Ptr<IPlayerState> _playerState;
    Ptr<ISimpleLibrary<GOMissionTemplate>> _missionLibrary;
};

} // namespace tw
