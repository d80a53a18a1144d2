/*
 * Leads a clan event's boss battle and ends the attempt if the event finishes under it. Opening it
 * reads the event, requests a preview if the event is activated, and then shows the boss window or
 * the preparation. From the preparation on it listens to clan event updates, pausing when the
 * preparation closes and resuming when the start request is sent, until the fight ends. The boss
 * result is filled in steps: the goal at the start, the initial value at the battle's end, and the
 * current value when the end dialog is due.
 */
#include "game/battle/entry/mediators/GUIBossMediator.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "game/battle/engine/controller/IBattleController.h"
#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/battle/engine/result/BattleResult.h"
#include "game/battle/entry/prepare/BattlePreparePresenter.h"
#include "game/battle/entry/preview/GOHeroUnknown.h"
#include "game/battle/entry/results/BattleEndPresenter.h"
#include "game/clan/events/ClanEventWrapper.h"
#include "game/clan/events/IClanEventsModel.h"
#include "game/clan/war/bosses/BossPresenter.h"
#include "game/clan/war/bosses/BossView.h"
#include "game/clan/war/bosses/BossWindows.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/clan/GOClan.h"
#include "game/data/heroes/GOHero.h"
#include "game/data/heroes/IGOHeroFactory.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/rewards/RecompenseHandle.h"
#include "game/gui/core/IGUIManager.h"
#include "game/platform/stat/IStatDataAggregator.h"
#include "game/server/requests/BattleRequests.h"

namespace tw {

void GUIBossMediator::open(const std::string& eventId, const Ptr<BattleFlowParameters>& battleParameters) {
    IoCHelper::instantiate<GUIBossMediator>()->initBattle(eventId, battleParameters);
}

GUIBossMediator::GUIBossMediator(Ptr<ILog> log, Ptr<IGameModel> gameModel, Ptr<IGUIManager> guiManager,
                                 Ptr<IGOHeroFactory> heroFactory)
    : GUITimerBattleMediator(std::move(log), std::move(gameModel), std::move(guiManager), std::move(heroFactory)),
      _clanEventsModel(service<IClanEventsModel>()) {}

void GUIBossMediator::initBattle(const std::string& eventId, const Ptr<BattleFlowParameters>& battleParameters) {
    _eventId = eventId;
    useParameters(battleParameters);
    _eventWrapper = make<ClanEventWrapper>(_eventId);
    // Two ids are in use: `_eventId` builds wrappers and goes to the windows, while `_ident`, the
    // wrapper's own id, goes into preview requests and is compared with event updates.
    _ident = _eventWrapper->id;
    _battleResult->bossResult = make<BossResult>();
    _battleResult->bossResult->maxValue = _eventWrapper->getStageGoal();
    // An event in another state sends no preview request; the player goes directly to the boss
    // window or the preparation.
    if (_eventWrapper->state() != ClanEventWrapper::ClanEventState::activated) {
        battleRequested();
        return;
    }
    SMBattlePreviewParams parameters;
    parameters.event_id = _ident;
    requestBattle(parameters, bind(this, &GUIBossMediator::battleRequested));
}

// Reads the event again and repeats the preview request for a mediator that is already open. The
// boss result is replaced before onComplete runs, so the callback finds the new goal and no values
// from before.
void GUIBossMediator::updateMediator(Action<> onComplete) {
    _eventWrapper = make<ClanEventWrapper>(_eventId);
    _ident = _eventWrapper->id;
    SMBattlePreviewParams parameters;
    parameters.event_id = _ident;
    requestBattle(parameters, bind(this, [this, onComplete] {
                      _battleResult->bossResult = make<BossResult>();
                      _battleResult->bossResult->maxValue = _eventWrapper->getStageGoal();
                      onComplete.callIfSet();
                  }));
}

// The boss is the first troop of the last stage: with three stages, the first troop of the third.
// Returns null if the template, its stages or that stage's troops are missing, and callers must
// check for it.
Ptr<GOHero> GUIBossMediator::bossHero() const {
    const Ptr<ClanEventTemplate> event = _eventWrapper->eventTemplate;
    if (!event || event->stages.empty() || event->stages.back()->troops.empty()) {
        return nullptr;
    }
    const Ptr<ClanEventHero> boss = event->stages.back()->troops.front();
    const Ptr<GOHero> hero = _heroFactory->getHero(boss->id, boss);
    hero->Side = HeroSide::Enemy;
    return hero;
}

void GUIBossMediator::battleRequested() {
    if (!_parameters->isPreviewWindowAvailable) {
        openPreparation();
        return;
    }
    _bossPresenter = IoCHelper::instantiate<BossPresenter>();
    const Ref<BossWindow> window = _guiManager->loadWindow<BossWindow>();
    const Ptr<GOHero> boss = bossHero();
    // A missing boss becomes an empty list, not a list with a null in it.
    _bossPresenter->init(Ref<BossView>(window->bossView()), _eventId,
                         boss ? List<Ptr<GOHero>>{boss} : List<Ptr<GOHero>>(), this);
    _bossPresenter->onNext += bind(this, &GUIBossMediator::openPreparation);
    window->show();
}

void GUIBossMediator::openPreparation() {
    showPrepareScreen();
    // The presenter is held weakly and may not exist after showPrepareScreen, so the boss's
    // additions are made only if it does.
    if (_preparePresenter) {
        _preparePresenter->setBossWeight(_eventId);
        _preparePresenter->hideAutoButton();
    }
}

// Shows unknown heroes first and the boss last, so the boss is the only enemy revealed before the
// fight. Without a boss the unknown ones stand alone.
List<Ptr<GOHero>> GUIBossMediator::previewEnemies() const {
    List<Ptr<GOHero>> enemies = GOHeroUnknownPack::getTwo();
    for (const Ptr<GOHero>& pack : enemies) {
        pack->Side = HeroSide::Enemy;
    }
    if (const Ptr<GOHero> boss = bossHero()) {
        enemies.push_back(boss);
    }
    return enemies;
}

// Both showPrepareScreen and battlePrepared call this. Removing the handler first keeps a single
// subscription, so one update does not run the check twice.
void GUIBossMediator::followEventEnd() {
    stopFollowingEventEnd();
    _clanEventsModel->onClanEventUpdate += bind(this, &GUIBossMediator::checkEventFinished);
}

void GUIBossMediator::stopFollowingEventEnd() {
    _clanEventsModel->onClanEventUpdate -= bind(this, &GUIBossMediator::checkEventFinished);
}

void GUIBossMediator::showPrepareScreen() {
    GUITimerBattleMediator::showPrepareScreen();
    followEventEnd();
}

void GUIBossMediator::onPrepareClosed() {
    GUITimerBattleMediator::onPrepareClosed();
    stopFollowingEventEnd();
}

// Between the preparation's close and the battle screen the window queue is blocked, and nothing else would free it.
void GUIBossMediator::checkEventFinished(const std::string& ident) {
    // Updates arrive for other clan events too, hence the id check. The state is read through a
    // new wrapper, not the one kept since the start.
    if (ident != _ident || make<ClanEventWrapper>(_eventId)->state() != ClanEventWrapper::ClanEventState::finished) {
        return;
    }
    // Unsubscribed before the attempt is ended, so that a further update cannot end it a second
    // time.
    stopFollowingEventEnd();
    // With no controller and no preparation in progress, the attempt is between the two and the
    // start request may still be unanswered. The flag is left for battleServerPrepared to find
    // when the answer comes.
    if (!_controller && !(_preparePresenter && _preparePresenter->isPreparing())) {
        _isEventOver = true;
        abandonWith(EventOverMessage);
        return;
    }
    cancelBattle(EventOverMessage);
}

void GUIBossMediator::battlePrepared() {
    rememberHeroesBeforeBattle();
    sendStartBattle(_isAutoBattle);
    // Closing the preparation drops the subscription, so it is renewed here to cover the wait for
    // the server and the fight.
    followEventEnd();
}

void GUIBossMediator::battleServerPrepared(const Json& answer) {
    // The answer came after the event finished and the attempt was abandoned. The server is told
    // to cancel, and the base is not called, so no battle starts.
    if (_isEventOver) {
        sendBattleCancel();
        return;
    }
    GUITimerBattleMediator::battleServerPrepared(answer);
}

void GUIBossMediator::onBattleEnd() {
    if (!_parameters->isShowEndSequence) {
        _controller->sendStat(_battleResult, false);
    }
    // From here the fight has its outcome, and the event's end must no longer cancel it.
    stopFollowingEventEnd();
    const Ptr<GOClanEvent> record = _eventWrapper->eventData;
    // Taken before the base sends the finish request. An event with no record yet counts as 0.
    _battleResult->bossResult->initialValue = record ? record->value : 0;
    GUITimerBattleMediator::onBattleEnd();
}

void GUIBossMediator::showBattleEndDialogInner() {
    BossResult& boss = *_battleResult->bossResult;
    // The points follow from the number of enemy sets killed, so this has to wait until the result
    // is in.
    boss.currentValue = make<ClanEventWrapper>(_eventId)->getProgressPointsBySet(_battleResult->enemySetKilled);
    if (_parameters->isShowEndSequence) {
        showEndWindow(BattleEndMode::Continue);
    } else {
        // With no end sequence there is no window to open, and the rewards are released at once.
        releaseRewards();
    }
}

// Gives an empty name when the event has no template or the template no client part.
std::string GUIBossMediator::getArena() {
    const Ptr<ClanEventTemplate> event = _eventWrapper->eventTemplate;
    return event && event->client ? event->client->arena : std::string();
}

int GUIBossMediator::timeLeft() const {
    return saturateToInt(static_cast<double>(_eventWrapper->getRemainDuration()));
}

// The first three fields have fixed values, but the event's result is a callback. It captures the
// result object, not this mediator, and reads the count when called: three sets killed by then
// give "stage_3".
void GUIBossMediator::initStatData() {
    addStatField(FieldGroups::BattlePvE, "battle_reason", EventFieldType::td, "clan_event");
    // The field's name is as the statistics backend spells it.
    addStatField(FieldGroups::BattlePvE, "event_typr", EventFieldType::td16, "boss");
    addStatField(FieldGroups::BattlePvE, "event_id", EventFieldType::td16, _eventId);
    // The fields are registered before the fight; the sets it killed are known only when the event is built.
    service<IStatDataAggregator>()->registerFieldValue(
        FieldGroups::BattlePvE, "event_result", EventFieldType::td16,
        [result = _battleResult] { return Json(format("stage_{0}", result->enemySetKilled)); });
}

} // namespace tw
