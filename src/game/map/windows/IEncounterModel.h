#pragma once

#include "base/Record.h"

namespace tw {

struct GOMissionHero;
struct LevelObjectWrapper;
struct Progress;
struct RecompenseHelper;

/// Both are 0 while the encounter is not cooling down.
struct SideEncounterCooldownInfo {
    std::int64_t cooldownEndTime = 0; // server time
    int cooldownTime = 0;             // its length, in seconds
};

/// What the battles need to know of one active mission. Made by `ISmartFactory<IEncounterModel>`.
class IEncounterModel : public virtual Object {
public:
    virtual const std::string& missionId() const = 0;
    virtual void setMissionId(const std::string& id) = 0;

    // These give nothing while the mission is not active.
    virtual Ptr<LevelObjectWrapper> getNextEncounterEpisode() const = 0;
    virtual List<Ptr<GOMissionHero>> enemies() const = 0;
    virtual std::string vipMultiplierType() const = 0;
    virtual std::optional<SideEncounterCooldownInfo> cooldownInfo() = 0;

    // These need an active mission.
    virtual std::string arena() const = 0;
    virtual Ptr<RecompenseHelper> rewards() const = 0;
    virtual bool isExtraEncounter() const = 0;
    virtual bool isHardMode() const = 0;
    virtual Ptr<Progress> getProgress() const = 0;
};

} // namespace tw
