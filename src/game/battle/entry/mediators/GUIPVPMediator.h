#pragma once

#include "game/battle/entry/mediators/GUITimerBattleMediator.h"

namespace tw {

struct TournamentWrapper;
struct UserWrapper;

/// An attack on the participant one place up in a tournament.
class GUIPVPMediator : public GUITimerBattleMediator {
public:
    /// The callback runs once the battle is on the screen.
    static void open(const std::string& tourId, const std::string& userId,
                     const Ptr<BattleFlowParameters>& battleParameters, Action<> onBattleStarted = {});

    using GUITimerBattleMediator::GUITimerBattleMediator;

private:
    void battleRequested();
    Ptr<UserWrapper> getUserById(const std::string& userId) const;
    /// 0 for somebody who is not in the table.
    int placeOf(const std::string& userId) const;
    void updateStatus();
    void checkTournamentFinished();
    void stopFollowingTournament();
    std::string noHeroesMessage() const;

    int timeLeft() const override;
    std::string timeConfirmLocalization() const override { return "pvp/tournament/time_warning"; }
    std::string getArena() override;
    std::string serverBattleType() const override { return "tour"; }
    BattleType battleType() const override { return BattleType::Tournament; }
    void initStatData() override;
    void onPrepareClosed() override;
    void autoBattle(bool isDebug) override;
    void battlePrepared() override;
    void battleServerPrepareError(const std::string& error) override;
    void startBattle(Ref<IBattleScreen> screen) override;
    void onBattleEnd() override;
    void showBattleEndDialogInner() override;

    std::string _tourId;
    std::string _userId;
    Ptr<TournamentWrapper> _tournamentWrapper;
    Action<> _onBattleStarted;
};

} // namespace tw
