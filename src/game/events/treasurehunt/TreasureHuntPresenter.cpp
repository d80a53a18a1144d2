/*
 * Builds the cards for the hunt's kind and keeps the window in step with the model. A model change
 * refreshes the window while events or a reward remain, and otherwise brings a message that closes
 * it. A pick goes to the server and, once accepted, takes the same path as the fight button: into
 * a battle, or to the reward window when the status is complete. The lock of a card is not stored
 * but worked out by `getItemInfo` and `lockOf` on each read. Closing the window unhooks the
 * presenter from the model.
 */
#include "game/events/treasurehunt/TreasureHuntPresenter.h"

#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/missions/GOMission.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/events/treasurehunt/GUITreasureHuntMediator.h"
#include "game/events/treasurehunt/ITreasureHuntModel.h"
#include "game/events/treasurehunt/TreasureHuntEventWrapper.h"
#include "game/events/treasurehunt/TreasureHuntWinPresenter.h"
#include "game/events/treasurehunt/views/TreasureHuntWindow.h"
#include "game/events/windows/EventBannerWindow.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/SimpleWarningWindow.h"
#include "game/map/missions/MissionWrapper.h"
#include "game/platform/stat/IStat.h"
#include "game/server/ServerAnswer.h"

namespace tw {
namespace {

using LockStatus = TreasureHuntEventElementViewInfo::LockStatus;

// Turns spent on the mission, capped for display: 12 used under a limit of 10 gives 10. A mission
// without a stash counts as untouched.
int turnsUsed(const MissionWrapper* mission, int limit) {
    if (!mission || !mission->mission || !mission->mission->stash) {
        return 0;
    }
    return std::min(mission->mission->stash->turn_count, limit);
}

// Decides in a fixed order. With nothing picked, an offered event is open and the others wait for
// requirements. With another event picked, an offered one reads as already chosen. For the picked
// event, completion is tested before turns, so one finished on its last turn shows as done and not
// as out of turns.
LockStatus lockOf(const TreasureHuntEventWrapper& wrapper, bool isPicked, bool turnsLeft) {
    const Ptr<GOTreasureHunt> hunt = wrapper.data();
    const bool offered = hunt && hunt->available && hunt->available->contains(wrapper.ident);
    const THStatus status = wrapper.getStatus();
    const bool anyPicked = status != THStatus::none && hunt && hunt->active;
    if (!anyPicked) {
        return offered ? LockStatus::None : LockStatus::Requarements;
    }
    if (!isPicked) {
        return offered ? LockStatus::AlreadyChoosed : LockStatus::Requarements;
    }
    if (status == THStatus::complete) {
        return LockStatus::IsDone;
    }
    return turnsLeft ? LockStatus::None : LockStatus::TurnsLimit;
}

} // namespace

// `IsDone` and `TurnsLimit` also give an empty string; only the two locks that prevent a pick have
// a tooltip state.
std::string TreasureHuntEventElementViewInfo::getToolTip() const {
    switch (lockStatus) {
    case LockStatus::AlreadyChoosed:
        return "th_select_already_choosed";
    case LockStatus::Requarements:
        return "th_select_requarements";
    default:
        return {};
    }
}

TreasureHuntPresenter::TreasureHuntPresenter(Ptr<IGUIManager> guiManager, Ptr<IPlayerState> playerState,
                                             Ptr<ITreasureHuntModel> model,
                                             Ptr<ISimpleLibrary<TreasureHuntEventTemplate>> library, Ptr<IStat> stat)
    : _guiManager(std::move(guiManager)),
      _playerState(std::move(playerState)),
      _model(std::move(model)),
      _library(std::move(library)),
      _stat(std::move(stat)) {
    _view = _guiManager->loadWindow<TreasureHuntWindow>();
    // The window's handlers are attached before `show`, so `onShow` finds its listener in place.
    _view->onClosed += bind(this, [this](const Ref<IGUIView>&) { shutdown(); });
    _view->onFight += bind(this, &TreasureHuntPresenter::onFight);
    _view->onSelect += bind(this, &TreasureHuntPresenter::onSelect);
    _view->onShow += bind(this, &TreasureHuntPresenter::onShow);
    _view->onBanner += bind(this, &TreasureHuntPresenter::showBanner);
    _view->show();

    // Each of these three subscriptions has its counterpart in `shutdown`; a new one needs the
    // same there.
    _model->onDataUpdate += bind(this, &TreasureHuntPresenter::onModelDataUpdate);
    _model->onMissionDataUpdate += bind(this, &TreasureHuntPresenter::onModelDataUpdate);
    _model->onLogUpdate += bind(this, &TreasureHuntPresenter::onLogUpdate);

    const Ptr<GOTreasureHunt>& hunt = _playerState->state()->thunt;
    if (hunt && hunt->event_active) {
        // The name of the hunt's type is the key that `getData` looks for in each template's
        // `linked_events`.
        _view->setData(getData(enumName(hunt->event_active->type)));
    }
    // Sets the timer at once instead of waiting for a change of the document. If the hunt has
    // ended meanwhile, this call already leads to the end message.
    onModelDataUpdate();
    sendStat();
}

List<Ptr<TreasureHuntEventElementInfo>> TreasureHuntPresenter::getData(const std::string& huntKind) const {
    List<Ptr<TreasureHuntEventElementInfo>> list;
    for (const std::string& key : _library->keys()) {
        const Ptr<TreasureHuntEventTemplate> eventTemplate = _library->itemById(key);
        if (!eventTemplate || !eventTemplate->linked_events.contains(huntKind)) {
            continue;
        }
        const auto info = make<TreasureHuntEventElementInfo>();
        info->itemId = key;
        info->wrapper = make<TreasureHuntEventWrapper>(key);
        // A static method, so reading a card does not depend on the presenter.
        info->getViewMethod = &TreasureHuntPresenter::getItemInfo;
        info->isPremium = _model->isPremium();
        list.push_back(info);
    }
    // Events of equal level keep the order of the library's keys. The comparison reads `template_`
    // unchecked, relying on the loop above having skipped keys without a template.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return a->wrapper->template_->level < b->wrapper->template_->level;
    });
    return list;
}

TreasureHuntEventElementViewInfo TreasureHuntPresenter::getItemInfo(const Ptr<TreasureHuntEventWrapper>& wrapper) {
    TreasureHuntEventElementViewInfo info;
    const Ptr<MissionWrapper> mission = wrapper->missionWrapper();
    // Without a mission template the limit is 0, and as 0 < 0 is false, a picked event that is not
    // complete then shows `TurnsLimit`.
    info.max_turn_count = mission && mission->missionTemplate ? mission->missionTemplate->turn_limit : 0;
    info.turn_count = turnsUsed(mission.get(), info.max_turn_count);

    // An event counts as picked only while its status is known: until then the card offers the pick.
    const Ptr<GOTreasureHunt> hunt = wrapper->data();
    const bool anyPicked = hunt && hunt->active && wrapper->getStatus() != THStatus::none;
    const bool isPicked = anyPicked && hunt->active->ident == wrapper->ident;
    // Turns remain only below the limit: 9 of 10 leaves the card open, 10 of 10 locks it.
    info.lockStatus = lockOf(*wrapper, isPicked, info.turn_count < info.max_turn_count);
    // An event that is merely open to be picked also has the lock `None`, so the pick has to be
    // tested too.
    info.isFightButtonActive = isPicked && info.lockStatus == LockStatus::None;
    return info;
}

void TreasureHuntPresenter::onModelDataUpdate() {
    // A waiting reward keeps the window in use even when no events are left.
    if (_model->isEventsAvalible() || _model->hasCurrentReward()) {
        if (_view) {
            const Ptr<GOTreasureHunt>& hunt = _playerState->state()->thunt;
            _view->updateData();
            _view->updateTimer(hunt && hunt->event_active ? hunt->event_active->expired_at : 0);
        }
        return;
    }
    // A window that is not on screen, as after `onSelect` hides it, gets no end message.
    if (!_view || !_view->isShowed()) {
        return;
    }
    // A warning that is the current window is closed before the end message opens.
    if (const Ref<SimpleWarningWindow> warning = _guiManager->currentWindow().as<SimpleWarningWindow>()) {
        warning->close(true, true);
    }
    MessageBoxWindow::showMessage(EventOverMessage, bind(this, [this] {
                                      // The window may have gone by the time the message is
                                      // answered, hence the second test.
                                      if (_view) {
                                          _view->close();
                                      }
                                  }));
}

void TreasureHuntPresenter::onShow(const Ref<IGUIDialog>&) {
    if (!_model->isEventsAvalible() && !_model->hasCurrentReward()) {
        _view->close();
        return;
    }
    if (_model->hasCurrentReward()) {
        // Unhooked before closing, so this window cannot open the reward a second time.
        _view->onShow -= bind(this, &TreasureHuntPresenter::onShow);
        _view->close();
        IoCHelper::instantiate<TreasureHuntWinPresenter>();
        return;
    }
    // The answer comes back through `onLogUpdate`, which loads the users before the log is drawn.
    _model->getLog();
}

// A refused pick gives the player the window back, with the reason, rather than leaving it hidden.
void TreasureHuntPresenter::onSelect(const std::string& eventId) {
    // An accepted pick does not show the window again; it goes straight on to `onFight`.
    _view->hide();
    _model->runEvent(eventId,
                     bind(this, [this, eventId](const ServerAnswer& answer) { onSelectAnswered(eventId, answer); }));
}

void TreasureHuntPresenter::onSelectAnswered(const std::string& eventId, const ServerAnswer& answer) {
    if (!answer.error) {
        onFight(eventId);
        return;
    }
    if (_view) {
        _view->show();
    }
    // After a lost connection the window returns without this message.
    if (answer.errorType != ServerErrorDisconnected) {
        MessageBoxWindow::showError(SelectFailedMessage);
    }
}

void TreasureHuntPresenter::onFight(const std::string& eventId) {
    // `getStatus` speaks for the picked event whatever ident the wrapper has, so `eventId` matters
    // only for the battle below.
    if (make<TreasureHuntEventWrapper>(eventId)->getStatus() == THStatus::complete) {
        IoCHelper::instantiate<TreasureHuntWinPresenter>();
        return;
    }
    GUITreasureHuntMediator::start(eventId, make<BattleFlowParameters>());
}

void TreasureHuntPresenter::showBanner() {
    const Ref<EventBannerWindow> banner = _guiManager->loadWindow<EventBannerWindow>();
    banner->currentEventId = "treasure_hunt";
    banner->show();
}

void TreasureHuntPresenter::onLogUpdate() {
    _model->loadLogUsersInfo(bind(this, &TreasureHuntPresenter::updateLogView));
}

// Can run twice for one log, since the users may load in two steps, so it redraws from the current
// document. It tests the window and the log again because either may have gone during the load.
void TreasureHuntPresenter::updateLogView() {
    const Ptr<GOTreasureHunt>& hunt = _playerState->state()->thunt;
    if (_view && hunt && hunt->log) {
        _view->updateLog(*hunt->log);
    }
}

void TreasureHuntPresenter::shutdown() {
    _model->onDataUpdate -= bind(this, &TreasureHuntPresenter::onModelDataUpdate);
    _model->onMissionDataUpdate -= bind(this, &TreasureHuntPresenter::onModelDataUpdate);
    _model->onLogUpdate -= bind(this, &TreasureHuntPresenter::onLogUpdate);
}

void TreasureHuntPresenter::sendStat() {
    _stat->sendEvent(StatEvent(StatEventType::window_open, {{"window_id", EventFieldType::pd, "treasure_hunt_window"}}),
                     {FieldGroups::Global});
}

} // namespace tw
