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
    /// A battle without its end window sends its statistics at once, and its rewards are not held back.
    void onBattleEnd() override;
    void showBattleEndDialogInner() override;
    /// Whether the end window opens also when the battle shows no end sequence.
    virtual bool alwaysShowsEndWindow() const { return false; }

    virtual std::string vipMultiplierType() const = 0;
    virtual BattleEndMode endModeOfWin() const;
    bool paysCompletionChest() const;
    bool hasEndWindow() const;
    /// Starts a new mediator for the same target.
    virtual void repeat() = 0;

    /// Closes the end window without going back, for another battle that needs no preview.
    void leaveEndWindow();
    void requestEpisode(const std::string& playerMissionId, Action<> onDone);

    std::string _missionId;
    std::string _episodeId;
    Weak<BattleEndPresenter> _endPresenter;
};

} // namespace tw
