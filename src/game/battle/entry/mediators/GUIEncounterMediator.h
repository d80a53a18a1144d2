#pragma once

#include "game/battle/entry/mediators/GUIMissionMediator.h"

namespace tw {

class IEncounterModel;
struct Progress;

/// The next battle of an encounter. When none is left, it only shows the encounter's window.
class GUIEncounterMediator : public GUIMissionMediator {
public:
    static void open(const std::string& encounterId, const Ptr<BattleFlowParameters>& battleParameters);

    using GUIMissionMediator::GUIMissionMediator;

private:
    void start(const std::string& encounterId, const Ptr<BattleFlowParameters>& battleParameters);
    void battleRequested();
    Ptr<Progress> shownProgress() const;

    std::string getArena() override;
    BattleType battleType() const override;
    bool isHardMode() const override;
    std::string vipMultiplierType() const override { return _vipMultiplierType; }
    BattleEndMode endModeOfWin() const override;
    void battlePrepared() override;
    void battleFinishReceived(const Ptr<RecompenseHandle>& handle) override;
    void showBattleEndDialogInner() override;
    /// Its end window is where the player claims the rewards and goes on to the next fight or a repeat, so it
    /// opens also when a quest leaves the end sequence out.
    bool alwaysShowsEndWindow() const override { return true; }
    void repeat() override;

    Ptr<IEncounterModel> _encounterModel;
    Ptr<Progress> _preBattleProgress;
    std::string _vipMultiplierType;
};

} // namespace tw
