/*
 * Declares the model that keeps the player's daily-reward packages as a ready-made list and passes
 * starts and claims to the server.
 */
#pragma once

#include "game/server/models/ServerModel.h"
#include "game/store/rewards/IDailyRewardModel.h"

namespace tw {

class IPlayerState;
class IQuestsModel;
class IServerTime;
template <class T>
class ISimpleLibrary;

class DailyRewardModel final : public ServerModel, public IDailyRewardModel {
public:
    static constexpr char LogTag[] = "DailyRewardModel";

    DailyRewardModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<ISimpleLibrary<DailyRewardTemplate>> library,
                     Ptr<IQuestsModel> quests, Ptr<IPlayerState> playerState, Ptr<IServerTime> serverTime);

    int secondsUntilNextRewards() const override;
    // A reference to the live list, which is cleared and refilled on each change: read it again
    // after onDailyRewardsChanged rather than keeping references to its elements.
    const List<DailyRewardWrapper>& currents() const override { return _currents; }
    void startDailyReward(const std::string& id) override;
    void claimDailyReward(const std::string& id) override;
    void Dispose() override;

private:
    // Rebuilds the list silently; the two change handlers raise the event afterwards.
    void updateCurrentRewardsStatus();
    void rewardsChanged();
    void questsChanged(const std::string&, const Json& changed);

    Ptr<ISimpleLibrary<DailyRewardTemplate>> _library;
    Ptr<IQuestsModel> _quests;
    Ptr<IPlayerState> _playerState;
    Ptr<IServerTime> _serverTime;
    // Filled once in the constructor and used only to filter quest changes.
    List<std::string> _questIds;
    List<DailyRewardWrapper> _currents;
};

} // namespace tw
