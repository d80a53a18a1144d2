/*
 * Leads one encounter of a mission from its next episode to the end window and, if asked, straight
 * into another battle. start() finds the active mission, takes the episode from an encounter model
 * and requests it; the answer opens a preview or goes directly to the preparation. Progress read
 * before the battle is set against progress after it for the result. Arena, battle type and
 * difficulty come from the same model, so they can be asked for only once start() has created it.
 */
#include "game/battle/entry/mediators/GUIEncounterMediator.h"

#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/battle/entry/results/BattleEndPresenter.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/data/model/IGameModel.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/map/missions/IMissionHelper.h"
#include "game/map/missions/Progress.h"
#include "game/map/windows/EncounterPresenter.h"
#include "game/map/windows/IEncounterModel.h"

namespace tw {

void GUIEncounterMediator::open(const std::string& encounterId, const Ptr<BattleFlowParameters>& battleParameters) {
    IoCHelper::instantiate<GUIEncounterMediator>()->start(encounterId, battleParameters);
}

void GUIEncounterMediator::start(const std::string& encounterId, const Ptr<BattleFlowParameters>& battleParameters) {
    // The encounter model reads the player's mission, so a mission that is not active ends the road before the model
    // is asked for its next episode.
    const Ptr<MissionWrapper> mission = service<IMissionHelper>()->getActiveMission(encounterId);
    _missionId = encounterId;
    useParameters(battleParameters);
    if (!mission) {
        _log->LogErrorFormat("GUIEncounterMediator", "Can't get mission with id '{0}'", encounterId);
        abandon();
        return;
    }
    _encounterModel = service<ISmartFactory<IEncounterModel>>()->create();
    _encounterModel->setMissionId(encounterId);
    // Kept from before the battle, since battleFinishReceived() asks the model again and needs the
    // old value to compare with.
    _preBattleProgress = _encounterModel->getProgress();

    if (const Ptr<LevelObjectWrapper> episode = _encounterModel->getNextEncounterEpisode()) {
        _episodeId = episode->id;
        _vipMultiplierType = episode->levelObjectTemplate->vip_multiplier_type;
        requestEpisode(mission->mission->id, bind(this, &GUIEncounterMediator::battleRequested));
    } else {
        // With no next episode there is nothing to fight: the window gets no enemies and no
        // rewards, and only its cancel is connected.
        const auto presenter = IoCHelper::instantiate<EncounterPresenter>();
        presenter->onCancel += bind(this, &GUIEncounterMediator::dialogClosed);
        presenter->init(encounterId, {}, shownProgress(), nullptr, isHardMode(), std::nullopt);
    }
}

// Null stands for an encounter that shows no progress. battleFinishReceived() uses the same test,
// so an extra encounter gets no progress in its result either.
Ptr<Progress> GUIEncounterMediator::shownProgress() const {
    return _encounterModel->isExtraEncounter() ? nullptr : _preBattleProgress;
}

void GUIEncounterMediator::battleRequested() {
    if (!_parameters->isPreviewWindowAvailable) {
        showPrepareScreen();
        return;
    }
    // An encounter that is cooling down opens its own window from the map, so a preview has no cooldown to show.
    const auto presenter = IoCHelper::instantiate<EncounterPresenter>();
    // The battle has already been requested here, so a cancel has to reach the server, unlike in
    // the window start() opens without an episode.
    presenter->onCancel += bind(this, &GUIEncounterMediator::sendBattleCancel);
    presenter->onNext += bind(this, &GUIEncounterMediator::showPrepareScreen);
    presenter->init(_missionId, firstWave(), shownProgress(), _encounterModel->rewards(), isHardMode(),
                    !_encounterModel->isExtraEncounter());
    makeWindowModalIfAsked();
}

std::string GUIEncounterMediator::getArena() {
    return _encounterModel->arena();
}

// The extra encounter is tested first, so one in hard mode still counts as SideEncounter.
BattleType GUIEncounterMediator::battleType() const {
    if (_encounterModel->isExtraEncounter()) {
        return BattleType::SideEncounter;
    }
    return isHardMode() ? BattleType::HardModeEncounter : BattleType::MainEncounter;
}

bool GUIEncounterMediator::isHardMode() const {
    return _encounterModel->isHardMode();
}

void GUIEncounterMediator::battlePrepared() {
    rememberHeroesBeforeBattle();
    // Auto-battle switched on together with its debug flag is reported to the server as false.
    sendStartBattle(_isAutoBattle && !_isAutoBattleDebug);
}

void GUIEncounterMediator::battleFinishReceived(const Ptr<RecompenseHandle>& handle) {
    // With 3 before the battle and 4 of 10 now, the result holds previous 3, current 4 and max 10.
    // It is filled in before the base goes on with the finish.
    if (shownProgress()) {
        const Ptr<Progress> now = _encounterModel->getProgress();
        _battleResult->progress = make<ProgressRelative>();
        _battleResult->progress->previous = _preBattleProgress->current;
        _battleResult->progress->current = now->current;
        _battleResult->progress->max = now->max;
    }
    GUIMissionMediator::battleFinishReceived(handle);
}

// A completion chest is paid by the end window's claim, like the battle's own rewards.
BattleEndMode GUIEncounterMediator::endModeOfWin() const {
    // Claim is tested first, so a reward that has to be claimed isn't passed over by a move to the
    // next battle. With nothing to claim, the next battle is offered only once the tutorial is
    // finished.
    if (RecompenseHelperInfo::getInfo(_battleResult->rewards).hasClaimable || paysCompletionChest()) {
        return BattleEndMode::Claim;
    }
    return _gameModel->getGlobalFlag(GlobalFlags::tutorial_finished) ? BattleEndMode::NextBattle
                                                                     : BattleEndMode::Continue;
}

void GUIEncounterMediator::showBattleEndDialogInner() {
    GUIMissionMediator::showBattleEndDialogInner();
    // The base may have opened no end window, and then there is no button to connect.
    if (!_endPresenter) {
        return;
    }
    _endPresenter->onNextBattle += bind(this, [this] {
        // The window is left in either case, but another battle follows only when the parameters
        // return to the previous screen.
        leaveEndWindow();
        if (_parameters->isReturnOnPreviousScreen) {
            repeat();
        }
    });
}

void GUIEncounterMediator::repeat() {
    // open() makes a new mediator, so this battle's episode, progress and result don't carry over;
    // only the mission's id and the parameters are passed on.
    open(_missionId, _parameters);
}

} // namespace tw
