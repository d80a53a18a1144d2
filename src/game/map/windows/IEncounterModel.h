#pragma once

#include "base/Record.h"

namespace tw {

struct GOMissionHero;
struct LevelObjectWrapper;
struct Progress;
struct RecompenseHelper;

/// Both are 0 while the encounter is not cooling down.
struct SideEncounterCooldownInfo : Record {
    std::int64_t cooldownEndTime = 0;
    int cooldownTime = 0;
};

/// What a battle flow needs to know of one mission. Each flow makes its own through `ISmartFactory<IEncounterModel>`.
class IEncounterModel : public virtual Object {
public:
    virtual const std::string& missionId() const = 0;
    virtual void setMissionId(const std::string& id) = 0;

    // These give nothing when the mission is not active.
    virtual List<Ptr<GOMissionHero>> enemies() const = 0;
    virtual std::string vipMultiplierType() const = 0;
    /// As it was at the first reading.
    virtual Ptr<SideEncounterCooldownInfo> cooldownInfo() = 0;
    virtual Ptr<LevelObjectWrapper> getNextEncounterEpisode() const = 0;

    // These throw then.
    virtual std::string arena() const = 0;
    virtual Ptr<RecompenseHelper> rewards() const = 0;
    virtual bool isExtraEncounter() const = 0;
    virtual bool isHardMode() const = 0;
    /// The place of the next episode among all, whose ids are ordered as text.
    virtual Ptr<Progress> getProgress() const = 0;
};

} // namespace tw
