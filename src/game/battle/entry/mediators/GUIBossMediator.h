#pragma once

#include "game/battle/entry/mediators/GUITimerBattleMediator.h"

namespace tw {

class BossPresenter;
class ClanEventWrapper;
class IClanEventsModel;

/// One battle against a clan boss. The preview shows the boss as the last of three enemy waves, the preparation hides
/// auto-battle, and the end window shows the clan's points before the battle, those it adds and the next stage's goal.
/// The event's end cancels the preparation or the battle.
class GUIBossMediator : public GUITimerBattleMediator {
public:
    static constexpr char EventOverMessage[] = "clan/event/boss/event_over_message";

    /// The way in from the map: default flow parameters, with the boss window first.
    static void open(const std::string& eventId, const Ptr<BattleFlowParameters>& battleParameters);

    GUIBossMediator(Ptr<ILog> log, Ptr<IGameModel> gameModel, Ptr<IGUIManager> guiManager,
                    Ptr<IGOHeroFactory> heroFactory);

    /// `eventId` is the catalogue's key of the event.
    void initBattle(const std::string& eventId, const Ptr<BattleFlowParameters>& battleParameters);
    /// Asks for the preview again, once the event has been started while the boss window was open.
    void updateMediator(Action<> onComplete);
    /// Takes the id of the clan's event record that changed.
    void checkEventFinished(const std::string& ident);

private:
    void battleRequested();
    void openPreparation();
    Ptr<GOHero> bossHero() const;
    void followEventEnd();
    void stopFollowingEventEnd();

    List<Ptr<GOHero>> previewEnemies() const override;
    void battlePrepared() override;
    void battleServerPrepared(const Json& answer) override;
    void onBattleEnd() override;
    std::string getArena() override;
    std::string serverBattleType() const override { return "clan_event"; }
    BattleType battleType() const override { return BattleType::Boss; }
    bool isAutobattleEnabled() const override { return false; }
    bool isUseFatality() const override { return false; }
    void showPrepareScreen() override;
    void showBattleEndDialogInner() override;
    void onPrepareClosed() override;
    void initStatData() override;
    int timeLeft() const override;
    std::string timeConfirmLocalization() const override { return "clan/event/boss/time_warning"; }

    std::string _eventId;
    std::string _ident;
    Ptr<ClanEventWrapper> _eventWrapper;
    Ptr<IClanEventsModel> _clanEventsModel;
    Ptr<BossPresenter> _bossPresenter;
    /// The event ended after the preparation had closed for the battle, which must then not start.
    bool _isEventOver = false;
};

} // namespace tw
