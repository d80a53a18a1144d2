/*
 * Declares the encounter model, which keeps an id, the mission wrapper found for it and a cooldown
 * reading made on demand. Only `setMissionId` and `cooldownInfo` change this state; the other
 * methods read it.
 */
#pragma once

#include "game/map/windows/IEncounterModel.h"

namespace tw {

class IMissionHelper;
struct GOMissionHero;
struct LevelObjectWrapper;
struct MissionWrapper;
struct Progress;
struct RecompenseHelper;

/// Holds the wrapper of the mission, whose records the document goes on changing.
class EncounterModel final : public IEncounterModel {
public:
    explicit EncounterModel(Ptr<IMissionHelper> missionHelper);

    // The reference is to the field itself, so its text changes with the next `setMissionId`.
    const std::string& missionId() const override { return _missionId; }
    void setMissionId(const std::string& id) override;

    List<Ptr<GOMissionHero>> enemies() const override;
    std::string vipMultiplierType() const override;
    Ptr<SideEncounterCooldownInfo> cooldownInfo() override;
    Ptr<LevelObjectWrapper> getNextEncounterEpisode() const override;

    std::string arena() const override;
    Ptr<RecompenseHelper> rewards() const override;
    bool isExtraEncounter() const override;
    bool isHardMode() const override;
    Ptr<Progress> getProgress() const override;

private:
    Ptr<IMissionHelper> _missionHelper;
    std::string _missionId;
    // Null until `setMissionId` finds an active mission.
    Ptr<MissionWrapper> _mission;
    // Null until `cooldownInfo` is first called with a mission present.
    Ptr<SideEncounterCooldownInfo> _cooldownInfo;
};

} // namespace tw
