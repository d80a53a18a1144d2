#pragma once

#include "game/battle/entry/mediators/GUIMissionMediator.h"

namespace tw {

struct LevelObjectWrapper;
struct MapObjectWeekly;
struct MissionWrapper;

/// The day's battle of the weekly confrontation.
class GUIWeeklyMediator : public GUIMissionMediator {
public:
    static void open(const Ptr<MapObjectWeekly>& mapObjectWeekly, const Ptr<BattleFlowParameters>& battleParameters);

    using GUIMissionMediator::GUIMissionMediator;

private:
    void start(const Ptr<MapObjectWeekly>& mapObjectWeekly, const Ptr<BattleFlowParameters>& battleParameters);
    void battleRequested();
    /// If so, it tells the player and abandons the attempt.
    bool isPreliminaryEnded();

    std::string getArena() override;
    BattleType battleType() const override { return BattleType::Weekly; }
    std::string vipMultiplierType() const override;
    void battlePrepared() override;
    /// Its end window is where the player claims the rewards and goes on to the next fight or a repeat, so it
    /// opens also when a quest leaves the end sequence out.
    bool alwaysShowsEndWindow() const override { return true; }
    void repeat() override;

    Ptr<MapObjectWeekly> _mapObjectWeekly;
    Ptr<MissionWrapper> _dayMission;
    Ptr<LevelObjectWrapper> _episode;
};

} // namespace tw
