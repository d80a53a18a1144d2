#pragma once

#include "game/battle/entry/mediators/GUIBaseBattleMediator.h"

namespace tw {

/// What the battles of missions share: they fight one episode, cost nothing and can be repeated.
class GUIMissionMediator : public GUIBaseBattleMediator {
public:
    using GUIBaseBattleMediator::GUIBaseBattleMediator;

protected:
    std::string serverBattleType() const override { return "pve"; }
    void initStatData() override;
    void showBattleEndDialogInner() override;

    virtual std::string vipMultiplierType() const = 0;
    virtual BattleEndMode endModeOfWin() const;
    /// Starts a new mediator for the same target.
    virtual void repeat() = 0;

    void requestEpisode(const std::string& playerMissionId, Action<> onDone);

    std::string _missionId;
    std::string _episodeId;

private:
    void leaveEndWindow(const Weak<BattleEndPresenter>& presenter);
};

} // namespace tw
