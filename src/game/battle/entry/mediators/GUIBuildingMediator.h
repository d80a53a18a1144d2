#pragma once

#include "base/Routine.h"
#include "engine/math/Vec.h"
#include "game/battle/entry/mediators/GUIBaseBattleMediator.h"

namespace tw {

class IPvPBuildingModel;

/// An attack on a site. The server confirms the start in a message of its own, and the end window waits for the
/// site's new state.
class GUIBuildingMediator : public GUIBaseBattleMediator {
public:
    /// The callback runs once the battle is on the screen.
    static void open(const std::string& buildingId, const Ptr<BattleFlowParameters>& battleParameters,
                     Action<> onBattleStarted);

    using GUIBaseBattleMediator::GUIBaseBattleMediator;

private:
    void start(const std::string& buildingId, const Ptr<BattleFlowParameters>& battleParameters,
               Action<> onBattleStarted);
    void followBuilding(Action<> onChanged);
    void stopFollowingBuilding();
    void updateStatus();
    void checkMessageName(const std::string& command, const Json& message);
    void buildingUpdateReceived();
    void showEndWindowWhenDue();
    Routine showBuildingEndWindow();
    void offerClaim();
    void claimBuildingRewards(Vec3 buttonPosition);

    std::string getArena() override;
    Ptr<RecompenseHelper> getBattlePrice() override;
    std::string serverBattleType() const override { return "pvp_building"; }
    BattleType battleType() const override { return BattleType::PVPBuilding; }
    void initStatData() override;
    void onPrepareClosed() override;
    void battleServerPrepared(const Json& answer) override;
    void startBattle(Ref<IBattleScreen> screen) override;
    void onBattleEnd() override;
    void showBattleEndDialogInner() override;

    std::string _buildingId;
    Ptr<IPvPBuildingModel> _pvpBuildingModel;
    Action<> _onBattleStarted;
    std::optional<std::int64_t> _lastLockOwnerID;
    bool _buildingUpdateReceived = false;
    bool _isEndWindowDue = false;
    bool _claimed = false;
};

} // namespace tw
