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
    void repeat() override;

    Ptr<IEncounterModel> _encounterModel;
    Ptr<Progress> _preBattleProgress;
    std::string _vipMultiplierType;
};

} // namespace tw
