#pragma once

#include "game/battle/entry/mediators/GUIBaseBattleMediator.h"
#include "game/devtools/TestBattle.h"

namespace tw {

/// A battle from the test screen's settings, which the server never hears of.
class GUIEditorMediator final : public GUIBaseBattleMediator {
public:
    using GUIBaseBattleMediator::GUIBaseBattleMediator;

    /// With whether the allies won.
    Event<bool> onBattleEnded;

    void init(Ptr<BattleFlowParameters> battleParameters, Ptr<TestBattle::BattleSettings> battleSettings);
    /// On the battle screen, from which it comes back by itself.
    void startFight();
    /// At once and unseen, with no turn limit.
    void startAutoBattle();

private:
    std::string getArena() override { return _battleSettings->arena; }
    int currentAttackProbability() const override { return _battleSettings->attackProbability; }
    bool isHardMode() const override { return _battleSettings->isHardMode; }
    bool isUseFatality() const override { return true; }
    bool isUseTactic() const override { return true; }
    List<Ptr<GOHero>> previewEnemies() const override;
    List<Ptr<GOHero>> getPlayerHeroes() override;
    void battlePrepared() override;
    Ptr<IBattleController> initBattle(const Ref<IBattleScreen>& screen) override;
    void sendBattleStepUpdate() override {}
    void onBattleEnd() override;

    Ptr<TestBattle::BattleSettings> _battleSettings;
};

} // namespace tw
