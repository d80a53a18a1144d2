#pragma once

#include "game/battle/entry/mediators/GUITimerBattleMediator.h"

#include <optional>

namespace tw {

class IClanWarModel;

/// One fight of a clan war, led from the sea scene: the search for an opponent, whose answer the server pushes
/// later, the preparation when the player taps the ship, and the battle. The scene reads back whether an opponent was
/// found, who it is and whether the player won, and gives the battle up when its deadline passes.
class GUIClanWarMediator : public GUITimerBattleMediator {
public:
    Event<> onBattleStarted;
    /// The preparation closed without a battle.
    Event<> onPrepareClose;

    /// The opponent's user id, from the search's answer.
    std::string rivalId;
    /// Empty until the finish answer is in.
    std::optional<bool> battleResult;
    /// The deadline for starting the battle, in milliseconds of the steady clock; the sea scene sets it.
    std::int64_t prepareEndTime = 0;

    GUIClanWarMediator(Ptr<ILog> log, Ptr<IGameModel> gameModel, Ptr<IGUIManager> guiManager,
                       Ptr<IGOHeroFactory> heroFactory);

    /// Sends the search; `onDone` runs when its answer has come.
    void initBattle(const std::string& warId, const Ptr<BattleFlowParameters>& battleParameters, Action<> onDone);
    bool isBattleFound() const;
    /// Whole seconds to `prepareEndTime`, negative once it has passed.
    int prepareRemainTime() const;
    void showPrepare();
    /// Stops following the war and tells the server, once, that the found battle is given up.
    void unsubscribeBattle();
    /// The deadline has passed: the battle is given up, and an open preparation closes.
    void cancelBattle();
    /// Lets the battle server go; the scene calls it once it has read the result.
    void release();

private:
    using GUITimerBattleMediator::cancelBattle;

    void searchAnswered(const Json& userData, const Action<>& onDone);
    void onClanWarEnd(const std::string& warId);
    void followWarEnd();
    void stopFollowingWarEnd();

    int timeLeft() const override;
    std::string timeConfirmLocalization() const override { return "clans/clan_war/time_warning"; }
    bool isPauseAutoBattleButtonAvailable() const override { return false; }
    std::string getArena() override;
    std::string serverBattleType() const override { return "clan_war"; }
    BattleType battleType() const override { return BattleType::ClanWar; }
    void initStatData() override;
    void showPrepareScreen() override;
    void onPrepareClosed() override;
    void battlePrepared() override;
    void battleServerPrepared(const Json& answer) override;
    void onBattleEnd() override;
    void battleFinishReceived(const Ptr<RecompenseHandle>& handle) override;
    void showBattleEndDialogInner() override;

    Ptr<IClanWarModel> _clanWarModel;
    /// The war ended after the preparation had closed for the battle, which must then not start.
    bool _isWarOver = false;
    /// The deadline gives the battle up and then closes the preparation, whose closing gives it up again through the
    /// sea scene: the server hears it once.
    bool _isGivenUp = false;
};

} // namespace tw
