/*
 * Runs an attack on one tournament opponent, from the battle request to the end window. The
 * request's callback, battleRequested, notes both places, starts listening for tournament changes
 * and shows the prepare screen. While the handlers stand, a change can lock the attack or cancel
 * the battle, so the paths that give up or finish the battle call stopFollowingTournament before
 * they go on. The places live in the battle result, where the statistics and the end window read
 * them later.
 */
#include "game/battle/entry/mediators/GUIPVPMediator.h"

#include "base/Format.h"
#include "base/Text.h"
#include "game/battle/engine/RandomWithChance.h"
#include "game/battle/engine/controller/IBattleController.h"
#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/battle/entry/prepare/BattlePreparePresenter.h"
#include "game/battle/entry/results/BattleEndPresenter.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/BattleArena.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/model/IGameModel.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/GOUtils.h"
#include "game/events/tournaments/ITournamentModel.h"
#include "game/events/tournaments/TournamentWrapper.h"
#include "game/gui/controls/locks/LockableContainer.h"
#include "game/server/IServer.h"
#include "game/server/requests/BattleRequests.h"

namespace tw {
namespace {

constexpr char kOverMessage[] = "pvp/tournament/message/over_message";

} // namespace

void GUIPVPMediator::open(const std::string& tourId, const std::string& userId,
                          const Ptr<BattleFlowParameters>& battleParameters, Action<> onBattleStarted) {
    const auto mediator = IoCHelper::instantiate<GUIPVPMediator>();
    mediator->_tourId = tourId;
    mediator->_userId = userId;
    mediator->useParameters(battleParameters);
    mediator->_onBattleStarted = std::move(onBattleStarted);
    mediator->_tournamentWrapper =
        make<TournamentWrapper>(tourId, mediator->_gameModel->player()->tournaments->getAllData(tourId),
                                service<ISimpleLibrary<TournamentTemplate>>()->itemById(tourId));

    // The request goes last, because its callback and the handlers that callback installs read the
    // ids and the wrapper set above.
    SMBattlePreviewParams parameters;
    parameters.ident = tourId;
    parameters.enemy_id = userId;
    mediator->requestBattle(parameters, bind(mediator, &GUIPVPMediator::battleRequested));
}

// Looks the user up in the table as it stands at the call, so two calls may differ. Gives null
// while the player has no tournaments or this one has no data.
Ptr<UserWrapper> GUIPVPMediator::getUserById(const std::string& userId) const {
    const Ptr<GOTournaments> tournaments = _gameModel->player()->tournaments;
    const Ptr<GOTournamentAllData> data = tournaments ? tournaments->getAllData(_tourId) : nullptr;
    return data ? TournamentPlacesExtension::userWrapped(data, service<IServer>()->userId(), userId) : nullptr;
}

int GUIPVPMediator::placeOf(const std::string& userId) const {
    const Ptr<UserWrapper> row = getUserById(userId);
    return row ? row->place() : 0;
}

void GUIPVPMediator::battleRequested() {
    // Both places are fixed before the fight, since the table may change during it. The defender's
    // place is also the one a winning attacker is shown to have taken.
    _battleResult->tournamentResult = make<TournamentResult>();
    _battleResult->tournamentResult->attackerPlaceBeforeBattle = placeOf(service<IServer>()->userId());
    _battleResult->tournamentResult->defenderPlaceBeforeBattle = placeOf(_userId);

    Event<>& onTournamentChange = service<ITournamentModel>()->onTournamentChange;
    // Two separate handlers, so that updateStatus can drop itself while the check for the
    // tournament's end goes on.
    onTournamentChange += bind(this, &GUIPVPMediator::updateStatus);
    onTournamentChange += bind(this, &GUIPVPMediator::checkTournamentFinished);
    showPrepareScreen();
    // The handlers run only on a change, so the first state of the attack button has to be set by
    // hand.
    updateStatus();
}

void GUIPVPMediator::updateStatus() {
    if (!_preparePresenter || !_preparePresenter->loaded()) {
        // Without a loaded prepare window there is nothing to lock, so this handler removes
        // itself. checkTournamentFinished stays subscribed and can still cancel the battle.
        service<ITournamentModel>()->onTournamentChange -= bind(this, &GUIPVPMediator::updateStatus);
        return;
    }
    // A defender who is no longer in the table locks the attack just as one who is not attackable
    // does. A later change can unlock it again.
    if (const Ptr<UserWrapper> defender = getUserById(_userId); defender && defender->isAttackable) {
        _preparePresenter->unlockMe();
    } else {
        _preparePresenter->lockMe("dialog/general/button/battle_unavailable", LockReason::Error);
    }
}

void GUIPVPMediator::checkTournamentFinished() {
    const Ptr<GOTournaments> tournaments = _gameModel->player()->tournaments;
    if (tournaments && GOUtils::statused(tournaments, _tourId) == TournamentStatus::Finished) {
        // Unsubscribing comes first, so that another change during the cancelling cannot cancel a
        // second time. cancelBattle itself then picks between stopping a running battle and
        // closing the prepare window.
        stopFollowingTournament();
        cancelBattle(kOverMessage);
    }
}

void GUIPVPMediator::stopFollowingTournament() {
    service<ITournamentModel>()->onTournamentChange.removeAll(this);
}

// With an end 200 seconds ahead of the server's clock this gives 200, which is under
// SecondsToTimerHint (300), so confirmAttack warns before attacking if the prepare window is in
// use.
int GUIPVPMediator::timeLeft() const {
    return getTimeLeftForServerTime(_tournamentWrapper->timeEnd());
}

std::string GUIPVPMediator::getArena() {
    // The names are filtered before the draw, so the random index has to be bounded by the
    // filtered count and not by the size of the enum.
    const List<std::string> arenas =
        enumValues<BattleArena>().map(enumName<BattleArena>).filter([](const std::string& name) {
            return name != "Intro" && name != "GoldCave" && !text::contains(name, "Landmark") &&
                   !text::contains(name, "All");
        });
    // The seeds service is the clock in play and a fixed source in tests.
    return arenas[make<RandomWithChance>(service<IRandomSeeds>()->nextSeed())->next(arenas.count())];
}

void GUIPVPMediator::initStatData() {
    const std::string& ident = _tournamentWrapper->template_->ident;
    // Dereferenced without a check, so battleRequested must have created the tournament result
    // before the statistics are filled.
    const TournamentResult& places = *_battleResult->tournamentResult;
    addStatField(FieldGroups::BattlePvP, "battle_reason", EventFieldType::td, "pvp_tour");
    addStatField(FieldGroups::BattlePvP, "tour_type", EventFieldType::td16, ident);
    addStatField(FieldGroups::BattlePvP, "tour_id", EventFieldType::s, _tourId);
    addStatField(FieldGroups::BattlePvP, "attacker_place", EventFieldType::td16, places.attackerPlaceBeforeBattle);
    addStatField(FieldGroups::BattlePvP, "defender_place", EventFieldType::td16, places.defenderPlaceBeforeBattle);
    addStatField(FieldGroups::BattleHeroStamina, "tournament_type", EventFieldType::pd16, ident);
}

void GUIPVPMediator::onPrepareClosed() {
    GUITimerBattleMediator::onPrepareClosed();
    stopFollowingTournament();
}

std::string GUIPVPMediator::noHeroesMessage() const {
    return format("Enemy {0} doesn't have heroes in team!", _userId);
}

void GUIPVPMediator::autoBattle(bool isDebug) {
    // An opponent without heroes is caught before the base starts anything, and the player gets a
    // message instead of a battle.
    if (previewEnemies().empty()) {
        stopFollowingTournament();
        abandonWith(noHeroesMessage());
    } else {
        GUITimerBattleMediator::autoBattle(isDebug);
    }
}

void GUIPVPMediator::battlePrepared() {
    // The tournament may have ended while the player was preparing, so its state is checked again
    // here. This check comes before the one for enemies, so a finished tournament is the reason
    // given when both apply.
    if (!GOUtils::tournamentActive(_gameModel->player()->tournaments, _tourId)) {
        stopFollowingTournament();
        abandonWith(kOverMessage);
    } else if (_enemies.empty()) {
        stopFollowingTournament();
        abandonWithError(noHeroesMessage());
    } else {
        GUITimerBattleMediator::battlePrepared();
    }
}

void GUIPVPMediator::battleServerPrepareError(const std::string& error) {
    stopFollowingTournament();
    GUITimerBattleMediator::battleServerPrepareError(error);
}

void GUIPVPMediator::startBattle(Ref<IBattleScreen> screen) {
    GUITimerBattleMediator::startBattle(screen);
    // Comes after the base call, so the battle screen is already up. With a null screen the base
    // has computed the whole battle by then, and the callback runs after its end. The default
    // empty action is skipped.
    _onBattleStarted.callIfSet();
}

void GUIPVPMediator::onBattleEnd() {
    if (!_parameters->isShowEndSequence) {
        // As for the mission battles that end without a window: the result goes now, before the finish request whose
        // answer may be lost with the connection, and again with that answer.
        _controller->sendStat(_battleResult, false);
    }
    // From here on the tournament's end must not reach cancelBattle, which would still find a
    // controller and cancel a battle that is already over.
    stopFollowingTournament();
    GUITimerBattleMediator::onBattleEnd();
}

// A winner takes the defender's place, so the window need not wait for the new table.
void GUIPVPMediator::showBattleEndDialogInner() {
    // The switch means here what it means for a mission battle that a quest starts: a caller that leaves the end
    // sequence out wants the duel to end where it ends, with nothing to close, so the rewards are let go at once.
    if (!_parameters->isShowEndSequence) {
        releaseRewards();
        return;
    }
    TournamentResult& places = *_battleResult->tournamentResult;
    // If the attacker stood at 8 and the defender at 7, a win sets 7 without a lookup. A loss
    // reads the attacker's place from the current table, which may have moved since the start, and
    // gives 0 if the row is gone.
    places.attackerPlaceAfterBattle =
        _battleResult->isWin ? places.defenderPlaceBeforeBattle : placeOf(service<IServer>()->userId());
    showEndWindow(BattleEndMode::Continue);
}

} // namespace tw
