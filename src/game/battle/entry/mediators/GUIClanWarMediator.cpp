/*
 * Takes a clan war fight from the search for a rival to its result, driven by calls from outside
 * and by server answers. initBattle() sends the search, searchAnswered() stores the preview and
 * the rival's id, and showPrepare() opens the preparation with the time left to prepareEndTime.
 * The war's end is followed while the preparation is open and again from the start request until
 * the battle ends. The deadline, the caller or the war's end can drop the fight, and two flags
 * keep those exits from overlapping with each other or with a late server answer.
 */
#include "game/battle/entry/mediators/GUIClanWarMediator.h"

#include "base/Clock.h"
#include "base/Numbers.h"
#include "game/battle/engine/RandomWithChance.h"
#include "game/battle/engine/controller/IBattleController.h"
#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/battle/engine/result/BattleServer.h"
#include "game/battle/entry/prepare/BattlePreparePresenter.h"
#include "game/battle/entry/prepare/BattlePrepareWindow.h"
#include "game/battle/entry/results/BattleEndPresenter.h"
#include "game/clan/war/IClanWarModel.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/json/ObjectUtils.h"
#include "game/data/rewards/RecompenseHandle.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/core/IGUIManager.h"
#include "game/server/requests/BattleRequests.h"
#include "game/ships/ShipBattle.h"

namespace tw {
namespace {

constexpr char kWaitTimeOver[] = "dialog/message/description/wait_time_over";
constexpr char kWarOver[] = "clans/clan_war/over_message";

// prepareEndTime is given in this clock's milliseconds, so each deadline test has to read the time
// here; a calendar time would make the difference meaningless.
std::int64_t steadyNow() {
    return service<IClock>()->steadyMilliseconds();
}

} // namespace

GUIClanWarMediator::GUIClanWarMediator(Ptr<ILog> log, Ptr<IGameModel> gameModel, Ptr<IGUIManager> guiManager,
                                       Ptr<IGOHeroFactory> heroFactory)
    : GUITimerBattleMediator(std::move(log), std::move(gameModel), std::move(guiManager), std::move(heroFactory)),
      _clanWarModel(service<IClanWarModel>()) {
    // The search is answered by a push, which only a battle server that still listens receives.
    _battleServer = IoCHelper::instantiate<BattleServer>();
}

// The war model's event would otherwise keep a handler bound to this mediator after the caller has
// finished with it.
void GUIClanWarMediator::release() {
    stopFollowingWarEnd();
    _battleServer->Dispose();
}

void GUIClanWarMediator::initBattle(const std::string& warId, const Ptr<BattleFlowParameters>& battleParameters,
                                    Action<> onDone) {
    useParameters(battleParameters);
    SMBattlePreviewParams parameters;
    parameters.war_id = warId;
    // A refused search finds nobody: the player is told why, and the sea lets him search again.
    const auto onRefused = bind(this, [onDone](const std::string& error) {
        MessageBoxWindow::showRefusal(error);
        onDone.callIfSet();
    });
    // onDone runs after an answer and after a refusal alike, so the caller learns that the search
    // is over and then asks isBattleFound() how it went.
    _battleServer->requestBattleASYNC(
        serverBattleType(), parameters,
        bind(this, [this, onDone](const Json& answer) { searchAnswered(answer, onDone); }), onRefused);
}

void GUIClanWarMediator::searchAnswered(const Json& userData, const Action<>& onDone) {
    readPushedPreview(userData);
    // The id lies under the battle's own key: for battle 42 the path is
    // battle.42.battle_params.rival_id. If no string is there, rivalId keeps its value.
    const Json rival =
        ObjectUtils::firstByPath(userData, "battle." + _battleServer->currentBattleId() + ".battle_params.rival_id");
    if (rival.isString()) {
        rivalId = rival.text();
    }
    onDone.callIfSet();
}

// Judged by the enemies the preview brought: no first wave means no opponent.
bool GUIClanWarMediator::isBattleFound() const {
    return !firstWave().empty();
}

// With 15000 milliseconds left this gives 15, and 2000 past the deadline it gives -2. The
// conversion saturates, so a far-off deadline can't overflow the int.
int GUIClanWarMediator::prepareRemainTime() const {
    return saturateToInt(static_cast<double>(prepareEndTime - steadyNow()) / 1000.0);
}

void GUIClanWarMediator::showPrepare() {
    showPrepareScreen();
    if (_preparePresenter) {
        _preparePresenter->setTimer(prepareRemainTime());
    }
}

void GUIClanWarMediator::unsubscribeBattle() {
    stopFollowingWarEnd();
    if (!std::exchange(_isGivenUp, true)) {
        _battleServer->cancelWarBattle();
    }
}

void GUIClanWarMediator::cancelBattle() {
    unsubscribeBattle();
    // The base's cancel with its message runs only while the ship battle screen is current; on
    // another screen the fight is given up silently.
    if (_guiManager->currentScreen().as<ShipBattle>()) {
        GUITimerBattleMediator::cancelBattle(kWaitTimeOver);
    }
}

// Unsubscribing first keeps a single handler, though both showPrepareScreen() and battlePrepared()
// come here. A doubled one could cancel the same battle twice.
void GUIClanWarMediator::followWarEnd() {
    stopFollowingWarEnd();
    _clanWarModel->onClanWarEnd += bind(this, &GUIClanWarMediator::onClanWarEnd);
}

void GUIClanWarMediator::stopFollowingWarEnd() {
    _clanWarModel->onClanWarEnd -= bind(this, &GUIClanWarMediator::onClanWarEnd);
}

// Between the preparation's close and the battle screen the window queue is blocked, and nothing else would free it.
void GUIClanWarMediator::onClanWarEnd(const std::string&) {
    stopFollowingWarEnd();
    // A controller means the battle is running and a preparing presenter means the window is open;
    // the base can cancel both. With neither, the start request is under way and there is nothing
    // to close, so the flag is left for battleServerPrepared() to find.
    if (!_controller && !(_preparePresenter && _preparePresenter->isPreparing())) {
        _isWarOver = true;
        abandonWith(kWarOver);
        return;
    }
    GUITimerBattleMediator::cancelBattle(kWarOver);
}

// The war may have ended while this answer was on its way. The server has a battle ready by then,
// so it is told to cancel it.
void GUIClanWarMediator::battleServerPrepared(const Json& answer) {
    if (_isWarOver) {
        sendBattleCancel();
        return;
    }
    GUITimerBattleMediator::battleServerPrepared(answer);
}

int GUIClanWarMediator::timeLeft() const {
    return _clanWarModel->timeLeft();
}

// A result of 0 picks "Ship", anything else "AsianShip". A new seed is drawn on each call, so two
// calls may name different arenas.
std::string GUIClanWarMediator::getArena() {
    // The seeds service is the clock in play and a fixed source in tests.
    return make<RandomWithChance>(service<IRandomSeeds>()->nextSeed())->next(2) == 0 ? "Ship" : "AsianShip";
}

void GUIClanWarMediator::initStatData() {
    addStatField(FieldGroups::BattleClanWar, "battle_reason", EventFieldType::td, "clan_war");
    addStatField(FieldGroups::BattleClanWar, "rival", EventFieldType::td16, rivalId);
}

void GUIClanWarMediator::showPrepareScreen() {
    GUITimerBattleMediator::showPrepareScreen();
    // Followed only after the base has opened the window, because onClanWarEnd() tells an open
    // preparation by its presenter.
    followWarEnd();
}

void GUIClanWarMediator::onPrepareClosed() {
    GUITimerBattleMediator::onPrepareClosed();
    onPrepareClose();
    stopFollowingWarEnd();
}

// The preparation has closed on its way to the battle, which blocked the window queue: an exit here releases it.
void GUIClanWarMediator::battlePrepared() {
    // The deadline may pass while the preparation is closing, so it is tested once more before
    // anything is sent. A start exactly at prepareEndTime still goes through; one millisecond
    // later it does not.
    if (steadyNow() > prepareEndTime) {
        if (const Ref<BattlePrepareWindow> window = _guiManager->currentWindow().as<BattlePrepareWindow>()) {
            window->close(true, true);
        }
        _guiManager->setBlockWindowQueue(false);
        MessageBoxWindow::showMessage(kWaitTimeOver);
        return;
    }
    // Recorded before the request goes out, while the heroes are still as they were before the
    // battle.
    rememberHeroesBeforeBattle();
    sendStartBattle(_isAutoBattle);
    onBattleStarted();
    followWarEnd();
}

void GUIClanWarMediator::onBattleEnd() {
    // The fight is decided, so the war's end must no longer cancel it.
    stopFollowingWarEnd();
    if (!_parameters->isShowEndSequence) {
        _controller->sendStat(_battleResult, false);
    }
    GUITimerBattleMediator::onBattleEnd();
}

void GUIClanWarMediator::battleFinishReceived(const Ptr<RecompenseHandle>& handle) {
    // Set before the base goes on, so whatever the base sets off already finds the outcome.
    battleResult = _battleResult->isWin;
    GUITimerBattleMediator::battleFinishReceived(handle);
}

void GUIClanWarMediator::showBattleEndDialogInner() {
    if (_parameters->isShowEndSequence) {
        showEndWindow(BattleEndMode::Continue);
    } else {
        releaseRewards();
    }
}

} // namespace tw
