/*
 * Runs one treasure hunt fight from its request to its end window and leads on to the next. begin
 * checks the hunt, picks an episode and requests the battle; battleRequested then shows the
 * preparation, battlePrepared sends the start, and the later overrides add progress and choose
 * what the end window offers. The base class does the common work, while this one adds the turn
 * limit and the event's end, which it follows during the preparation and again from the start of
 * the battle until it is over.
 */
#include "game/events/treasurehunt/GUITreasureHuntMediator.h"

#include "game/battle/engine/controller/IBattleController.h"
#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/battle/entry/prepare/BattlePreparePresenter.h"
#include "game/battle/entry/results/BattleEndPresenter.h"
#include "game/core/ioc/IIoC.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/data/missions/GOMission.h"
#include "game/data/missions/GOMissionTemplate.h"
#include "game/data/model/IGameModel.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/rewards/RecompenseHandle.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/events/treasurehunt/ITreasureHuntModel.h"
#include "game/events/treasurehunt/TreasureHuntEventWrapper.h"
#include "game/events/treasurehunt/TreasureHuntWinPresenter.h"
#include "game/gui/core/IGUIManager.h"
#include "game/map/missions/MissionWrapper.h"
#include "game/map/missions/Progress.h"
#include "game/map/windows/IEncounterModel.h"
#include "game/platform/stat/IStatDataAggregator.h"
#include "game/server/requests/BattleRequests.h"

namespace tw {
namespace {

constexpr char kLogTag[] = "GUITreasureHuntMediator";

// Null when the player has no hunt or the hunt has no active event, so callers check the result.
Ptr<GOTreasureHuntActiveEventInfo> runningHunt(const IGameModel& gameModel) {
    const Ptr<GOTreasureHunt>& hunt = gameModel.player()->thunt;
    return hunt ? hunt->event_active : nullptr;
}

} // namespace

// Every fight gets its own mediator, so the turn counts and the progress of the last one are not
// carried over; only the parameters object is passed along.
void GUITreasureHuntMediator::start(const std::string& huntEventId, const Ptr<BattleFlowParameters>& battleParameters) {
    IoCHelper::instantiate<GUITreasureHuntMediator>()->begin(huntEventId, battleParameters);
}

GUITreasureHuntMediator::GUITreasureHuntMediator(Ptr<ILog> log, Ptr<IGameModel> gameModel, Ptr<IGUIManager> guiManager,
                                                 Ptr<IGOHeroFactory> heroFactory, Ptr<ITreasureHuntModel> model)
    : GUITimerBattleMediator(std::move(log), std::move(gameModel), std::move(guiManager), std::move(heroFactory)),
      _model(std::move(model)) {}

void GUITreasureHuntMediator::begin(const std::string& huntEventId, const Ptr<BattleFlowParameters>& battleParameters) {
    _huntEventId = huntEventId;
    _eventWrapper = make<TreasureHuntEventWrapper>(huntEventId);
    useParameters(battleParameters);
    // Checked before availability, so a completed hunt opens its win window even if the event is
    // no longer available.
    if (_eventWrapper->getStatus() == THStatus::complete) {
        IoCHelper::instantiate<TreasureHuntWinPresenter>();
        return;
    }
    if (!_model->isEventAvalible(huntEventId)) {
        onEventFinished();
        return;
    }
    const Ptr<MissionWrapper> mission = _eventWrapper->missionWrapper();
    const Ptr<LevelObjectWrapper> episode =
        mission && mission->mission ? MissionWrapperExtension::getNextEncounterEpisode(*mission) : nullptr;
    // A mission with every episode played has nothing to preview either: the same error, and no fight.
    if (!episode) {
        _log->LogErrorFormat(kLogTag, "Can't get mission for treasure hunt event id '{0}'", huntEventId);
        abandon();
        return;
    }
    if (const Ptr<GOTreasureHuntActiveEventInfo> hunt = runningHunt(*_gameModel)) {
        _activeEventId = hunt->event_id;
    }
    _missionId = mission->missionTemplate->id;
    _episodeId = episode->id;
    _turnLimit = mission->missionTemplate->turn_limit;
    // A mission without a stash counts as no turns used.
    _turnsUsed = mission->mission->stash ? mission->mission->stash->turn_count : 0;
    _encounterModel = service<ISmartFactory<IEncounterModel>>()->create();
    _encounterModel->setMissionId(_missionId);
    // Read before the fight, because battleFinishReceived asks the same model again and reports
    // the step between the two.
    _preBattleProgress = _encounterModel->getProgress();

    SMBattlePreviewParams preview;
    preview.mission = _missionId;
    preview.episode = _episodeId;
    requestBattle(preview, bind(this, &GUITreasureHuntMediator::battleRequested));
}

// The server's count of the turns, in the preview, holds over the mission's own record.
void GUITreasureHuntMediator::battleRequested() {
    _turnsUsed = currentTurnLimit();
    // The mission template's limit stays when the preview brings none.
    _turnLimit = _limitTurnLimit.value_or(_turnLimit);
    showPrepareScreen();
    // The screen may not have been opened, so the presenter is checked. With a limit of 30 and 12
    // turns used it shows 18.
    if (_preparePresenter) {
        _preparePresenter->hideAutoButton();
        _preparePresenter->showTurnsCount(_turnLimit - _turnsUsed);
    }
}

Ptr<RecompenseHelper> GUITreasureHuntMediator::getBattlePrice() {
    return make<RecompenseHelper>();
}

// With no running hunt this is 0, which showBattleEndDialogInner takes as no time for another
// fight.
int GUITreasureHuntMediator::timeLeft() const {
    const Ptr<GOTreasureHuntActiveEventInfo> hunt = runningHunt(*_gameModel);
    return hunt ? getTimeLeftForServerTime(hunt->expired_at) : 0;
}

// The end of the event

void GUITreasureHuntMediator::followEventEnd() {
    // Dropping the old subscription first keeps it to one, since both showPrepareScreen and
    // battlePrepared come here and a second handler would run onEventFinished twice.
    stopFollowingEventEnd();
    _model->onEventFinished += bind(this, &GUITreasureHuntMediator::onEventFinished);
}

void GUITreasureHuntMediator::stopFollowingEventEnd() {
    _model->onEventFinished -= bind(this, &GUITreasureHuntMediator::onEventFinished);
}

void GUITreasureHuntMediator::onEventFinished() {
    stopFollowingEventEnd();
    // A battle or a preparation under way has to be cancelled. begin can also come here directly,
    // before either exists, and then takes the other branch.
    if (_controller || _preparePresenter) {
        cancelBattle(EventOverMessage);
    } else {
        // No window of this fight is open yet, so the player's tap on the card would go unanswered: the same message
        // says why nothing starts.
        abandonWith(EventOverMessage);
    }
}

// The preparation and the start

void GUITreasureHuntMediator::showPrepareScreen() {
    GUITimerBattleMediator::showPrepareScreen();
    followEventEnd();
}

void GUITreasureHuntMediator::onPrepareClosed() {
    GUITimerBattleMediator::onPrepareClosed();
    stopFollowingEventEnd();
}

void GUITreasureHuntMediator::battlePrepared() {
    // The event may have closed while the player was preparing, so it is checked again before the
    // start is sent.
    if (!_model->isEventAvalible(_huntEventId)) {
        onEventFinished();
        return;
    }
    rememberHeroesBeforeBattle();
    sendStartBattle(false);
    // onPrepareClosed stops following the event, so the battle itself needs it followed anew.
    followEventEnd();
}

// Only a refusal after the event has closed means that it is over; any other is an ordinary failed start.
void GUITreasureHuntMediator::battleServerPrepareError(const std::string& error) {
    if (_model->isEventAvalible(_huntEventId)) {
        stopFollowingEventEnd();
        GUITimerBattleMediator::battleServerPrepareError(error);
        return;
    }
    // This path does not go through the base handler, so the window queue is unblocked here,
    // before the message about the event.
    _guiManager->setBlockWindowQueue(false);
    onEventFinished();
}

Ptr<IBattleController> GUITreasureHuntMediator::initBattle(const Ref<IBattleScreen>& screen) {
    const Ptr<IBattleController> controller = GUITimerBattleMediator::initBattle(screen);
    const Ptr<MissionWrapper> mission = _eventWrapper->missionWrapper();
    // With 5 episodes and 4 finished, 5 == 4 + 1 marks this battle as the last one. Without a
    // mission the flag is false.
    controller->isLastTreasureHuntBattle = mission && mission->episodesCount() == mission->finishedEpisodesCount + 1;
    return controller;
}

// The end

void GUITreasureHuntMediator::onBattleEnd() {
    if (!_parameters->isShowEndSequence) {
        _controller->sendStat(_battleResult, false);
    }
    // Done before the base handles the end: an event that closes from here on must not cancel a
    // battle that already has its result.
    stopFollowingEventEnd();
    GUITimerBattleMediator::onBattleEnd();
}

// Puts the hunt's progress into the battle result before the base goes on with it. If the model
// gave 3 before the fight and now gives 4 of 10, the result holds previous 3, current 4 and max
// 10; a missing progress counts as 0.
void GUITreasureHuntMediator::battleFinishReceived(const Ptr<RecompenseHandle>& handle) {
    const Ptr<Progress> now = _encounterModel->getProgress();
    const auto progress = make<ProgressRelative>();
    progress->previous = _preBattleProgress ? _preBattleProgress->current : 0;
    progress->current = now ? now->current : 0;
    progress->max = now ? now->max : 0;
    _battleResult->progress = progress;
    GUITimerBattleMediator::battleFinishReceived(handle);
}

// The order of the checks decides. A loss offers a retry only if replay is allowed and another
// fight is possible. After a win, claimable rewards come before the next battle, and a completed
// hunt leaves only Continue.
BattleEndMode GUITreasureHuntMediator::getBattleEndMode(bool anotherFight) const {
    if (!_battleResult->isWin) {
        return _parameters->isReplayButtonAvailable && anotherFight ? BattleEndMode::Retry : BattleEndMode::Continue;
    }
    if (RecompenseHelperInfo::getInfo(_battleResult->rewards).hasClaimable) {
        return BattleEndMode::Claim;
    }
    const bool complete = _eventWrapper->getStatus() == THStatus::complete;
    return anotherFight && !complete ? BattleEndMode::NextBattle : BattleEndMode::Continue;
}

void GUITreasureHuntMediator::showBattleEndDialogInner() {
    if (!_parameters->isShowEndSequence) {
        releaseRewards();
        return;
    }
    // _turnsUsed is the count from before this fight, so its turns are added here. With a limit of
    // 30 and 12 used, a fight of 10 turns leaves some (22 < 30), while one of 18 leaves none.
    const bool turnsLeft = _turnsUsed + _battleResult->turn_count < _turnLimit;
    const bool anotherFight = turnsLeft && timeLeft() > 0;
    if (!turnsLeft) {
        // Must come before getBattleEndMode, which reads this flag to choose between Retry and
        // Continue.
        _parameters->isReplayButtonAvailable = false;
    }
    const Ptr<BattleEndPresenter> presenter = showEndWindow(getBattleEndMode(anotherFight));
    _endPresenter = presenter;
    // Both buttons lead to the same step, since begin asks the mission for its next episode
    // whether the last fight was won or lost.
    presenter->onNextBattle += bind(this, &GUITreasureHuntMediator::nextFight);
    presenter->onRepeat += bind(this, &GUITreasureHuntMediator::nextFight);
}

void GUITreasureHuntMediator::nextFight() {
    if (const Ptr<BattleEndPresenter> presenter = _endPresenter.lock()) {
        // This mediator's close handlers are taken off first, so closing the window on the way to
        // the next fight does not set them off.
        presenter->onClose.removeAll(this);
        presenter->close();
    }
    // The new mediator gets this same parameters object, so the change holds for the next fight
    // too.
    _parameters->isPreviewWindowAvailable = false;
    start(_huntEventId, _parameters);
}

void GUITreasureHuntMediator::initStatData() {
    addStatField(FieldGroups::BattleTreasureHunt, "battle_reason", EventFieldType::td, "pve");
    // The turn count is registered as a function, so it is read when the value is asked for and
    // not now. The lambda holds the result itself, not the mediator, and so does not depend on the
    // mediator's lifetime.
    service<IStatDataAggregator>()->registerFieldValue(FieldGroups::BattleTreasureHunt, "turns_count",
                                                       EventFieldType::ui16,
                                                       [result = _battleResult] { return Json(result->turn_count); });
    addStatField(FieldGroups::BattleTreasureHunt, "th_event_id", EventFieldType::ui32, _activeEventId);
    addStatField(FieldGroups::BattleTreasureHunt, "mission_id", EventFieldType::td16, _missionId);
    addStatField(FieldGroups::BattleTreasureHunt, "episode_id", EventFieldType::td16, _episodeId);
}

} // namespace tw
