#pragma once

#include "game/battle/entry/mediators/GUITimerBattleMediator.h"

namespace tw {

class IEncounterModel;
class ITreasureHuntModel;
struct Progress;
struct TreasureHuntEventWrapper;

/// One fight of the picked hunt event: the next episode of its mission, under the mission's turn limit and against
/// the hunt's clock. It owns itself, and for the next fight makes a new one.
class GUITreasureHuntMediator : public GUITimerBattleMediator {
public:
    static constexpr char EventOverMessage[] = "dialog/treasure_hunt/event_over_message";

    /// A complete event opens its reward instead.
    static void start(const std::string& huntEventId, const Ptr<BattleFlowParameters>& battleParameters);

    // The container makes it from services alone; the event ident and the flow parameters follow through `begin`,
    // and the encounter model's factory is looked up when the mission is known.
    GUITreasureHuntMediator(Ptr<ILog> log, Ptr<IGameModel> gameModel, Ptr<IGUIManager> guiManager,
                            Ptr<IGOHeroFactory> heroFactory, Ptr<ITreasureHuntModel> model);

private:
    void begin(const std::string& huntEventId, const Ptr<BattleFlowParameters>& battleParameters);
    void battleRequested();
    void onEventFinished();
    void followEventEnd();
    void stopFollowingEventEnd();
    BattleEndMode getBattleEndMode(bool anotherFight) const;
    void nextFight();

    std::string getArena() override { return "GoldCave"; }
    Ptr<RecompenseHelper> getBattlePrice() override;
    std::string serverBattleType() const override { return "pve"; }
    BattleType battleType() const override { return BattleType::TreasureHunt; }
    std::string eventId() const override { return _huntEventId; }
    bool isAutobattleEnabled() const override { return false; }
    void initStatData() override;
    void showPrepareScreen() override;
    void onPrepareClosed() override;
    void battlePrepared() override;
    void battleServerPrepareError(const std::string& error) override;
    Ptr<IBattleController> initBattle(const Ref<IBattleScreen>& screen) override;
    void onBattleEnd() override;
    void battleFinishReceived(const Ptr<RecompenseHandle>& handle) override;
    void showBattleEndDialogInner() override;
    int timeLeft() const override;
    std::string timeConfirmLocalization() const override { return "dialog/treasure_hunt/time_warning"; }

    Ptr<ITreasureHuntModel> _model;
    std::string _huntEventId;
    Ptr<TreasureHuntEventWrapper> _eventWrapper;
    int _activeEventId = 0;
    std::string _missionId;
    std::string _episodeId;
    Ptr<IEncounterModel> _encounterModel;
    Ptr<Progress> _preBattleProgress;
    /// Of the mission, before this fight.
    int _turnsUsed = 0;
    int _turnLimit = 0;
    Weak<BattleEndPresenter> _endPresenter;
};

} // namespace tw
