/*
 * Declares the stash model, which keeps no copy of stash values, so its getters follow the
 * document and need no refresh after a change.
 */
#pragma once

#include "game/clan/stash/IClanStashModel.h"
#include "game/server/models/ServerModel.h"

namespace tw {

class IPlayerState;

/// Reads the stash from the player document at each call.
class ClanStashModel : public ServerModel, public IClanStashModel {
public:
    ClanStashModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState);

    void claimStash(Action<> onDone) override;
    void editStash(float leader, float firstAssistant, float officer, float member, Action<> onRefused = {}) override;
    OrderedMap<ClanMemberRank, float> getClanStashSettings() const override;
    int getClanStashValue() const override;
    int getMyStashReward() const override;
    int getMyStashReward(float leader, float firstAssistant, float officer, float member) const override;
    Ptr<RecompenseHelper> isRewardAvalible() const override;

private:
    void clanStashUpdate() { onClanStashUpdate(); }
    // Both getMyStashReward overloads end here, one with the shares in force and the other with
    // proposed ones, so the two estimates are rounded alike.
    int expectedSalary(const OrderedMap<ClanMemberRank, float>& shares) const;

    Ptr<IPlayerState> _playerState;
};

} // namespace tw
