/*
 * Declares the mediators for mission battles started by episode id: a general one, and a ship
 * variant that reuses its start and replaces the first window, the log tag and the arena.
 */
#pragma once

#include "game/battle/entry/mediators/GUIMissionMediator.h"

namespace tw {

class BattlePresenter;
struct GOLevelObject;
struct MissionWrapper;

/// One named episode of a mission, as quests start it.
class GUIBattleMediator : public GUIMissionMediator {
public:
    static void open(BattleType type, const std::string& missionId, const std::string& battleId,
                     const Ptr<BattleFlowParameters>& battleParameters);

    using GUIMissionMediator::GUIMissionMediator;

protected:
    // Shared by both open functions. Call it before anything that reads the episode, since it
    // fills in the ids and the mission.
    void start(BattleType type, const std::string& missionId, const std::string& battleId,
               const Ptr<BattleFlowParameters>& battleParameters);
    // Runs once the episode request is done; override it to change what the player sees first.
    virtual void battleRequested();
    virtual const char* logTag() const { return "GUIBattleMediator"; }
    Ptr<BattlePresenter> showPreview();
    Ptr<GOLevelObject> episode() const;

    std::string getArena() override;
    BattleType battleType() const override { return _type; }

private:
    int currentAttackProbability() const override;
    std::string vipMultiplierType() const override;
    void repeat() override;

    BattleType _type = BattleType::All;
    // Null until start finds the active mission, and still null when start abandons the attempt.
    Ptr<MissionWrapper> _missionWrapper;
};

/// The same for a mission's ship on the map, which has a made-up captain.
class GUIShipMediator : public GUIBattleMediator {
public:
    static void open(const std::string& missionId, const std::string& battleId,
                     const Ptr<BattleFlowParameters>& battleParameters);

    using GUIBattleMediator::GUIBattleMediator;

private:
    void battleRequested() override;
    const char* logTag() const override { return "GUIShipMediator"; }
    // Fixed, so the arena fields of the mission and the episode are not consulted.
    std::string getArena() override { return "Ship"; }
};

} // namespace tw
