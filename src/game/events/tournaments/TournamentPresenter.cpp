/*
 * Rebuilds one wrapper, `_current`, from the player's state on each tournament change, and lets
 * its status pick the window: the standings while it is Active, the preview otherwise. `start`
 * binds the model, hero and level events, makes the first choice and shows the window; later
 * changes come in through `update`. Taps in the windows come back as `enter`, `claim` and
 * `attack`, which go on to the model or the battle mediator. `shutdown` takes the listeners down
 * and saves the player's place, against which a later wrapper tells a rise from a fall.
 */
#include "game/events/tournaments/TournamentPresenter.h"

#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/battle/entry/mediators/GUIPVPMediator.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/ILog.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/data/heroes/IHeroCollectionModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/GOUtils.h"
#include "game/data/pvp/GOTournaments.h"
#include "game/data/requirements/RequirementsHelper.h"
#include "game/events/tournaments/ITournamentModel.h"
#include "game/events/tournaments/TournamentInfoWindow.h"
#include "game/events/tournaments/TournamentPreviewWindow.h"
#include "game/events/tournaments/TournamentWrapper.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/controls/rewards/RewardBlender.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/notices/IGUINotificationAggregator.h"
#include "game/gui/core/notices/NotificationType.h"
#include "game/server/IServerTime.h"

namespace tw {

namespace {

constexpr char LogTag[] = "TournamentPresenter";
// `findTournament` passes over a tournament of another type even when its status fits.
constexpr char PlaceType[] = "place";
constexpr char UnavailableMessage[] = "message/tournaments_unavailable";
constexpr char OverMessage[] = "pvp/tournament/message/over_message";

} // namespace

TournamentPresenter::TournamentPresenter(Ptr<IServerTime> serverTime, Ptr<IGUIManager> guiManager,
                                         Ptr<IPlayerState> playerState, Ptr<ITournamentModel> model)
    : _serverTime(std::move(serverTime)),
      _guiManager(std::move(guiManager)),
      _playerState(std::move(playerState)),
      _model(std::move(model)) {}

void TournamentPresenter::start() {
    _model->onTournamentChange += bind(this, &TournamentPresenter::update);
    // Only the preview shows the collection's weight, so under the standings a hero's change is
    // dropped; `updateWindows` sets the weight again whenever it draws a preview.
    _heroCollection->onHeroUpdated += bind(this, [this](const auto&, const auto&) {
        if (_preview) {
            _preview->updateCollectionWeight(_heroCollection->collectionWeight());
        }
    });
    _levelUps =
        service<IEventDispatcher>()->addEventListener(GlobalEventsName::LevelUp, bind(this, [this] { levelUp(); }));
    // Both windows are still null, so this only chooses `_current`; the window opens in
    // `updateWindows(true)` below.
    update();
    if (!_current) {
        MessageBoxWindow::showError(UnavailableMessage);
        // With no window there is no closing event to end the presenter, so the bindings made
        // above are taken down here.
        shutdown();
        return;
    }
    updateWindows(true);
}

// Choosing

Ptr<TournamentWrapper> TournamentPresenter::findTournament(int status) const {
    const Ptr<GOTournaments> tournaments = _playerState->state()->tournaments;
    if (!tournaments) {
        return nullptr;
    }
    for (const std::string& id : tournaments->getAllTournamentIDs()) {
        if (int(GOUtils::statused(tournaments, id)) != status) {
            continue;
        }
        // A fitting status is not enough: an id without a template in the library, or with another
        // type, is skipped and the search goes on.
        const Ptr<TournamentTemplate> tournament = _tournaments->itemById(id);
        if (tournament && tournament->type == PlaceType) {
            return make<TournamentWrapper>(id, tournaments->getAllData(id), tournament);
        }
    }
    return nullptr;
}

Ptr<TournamentWrapper> TournamentPresenter::getCurrentTournament() const {
    Ptr<TournamentWrapper> found;
    // The order is the priority, and all ids are tried for one status before the next. With one
    // tournament Active and another Finished, the first pass returns the Finished one and the
    // Active one is not looked for.
    for (const TournamentStatus status :
         {TournamentStatus::Finished, TournamentStatus::Active, TournamentStatus::Available}) {
        if ((found = findTournament(int(status)))) {
            found->status = status;
            break;
        }
    }
    // The preview reads `data` and `template_` without a check of its own, so a wrapper that lacks
    // either must not get out of here.
    if (!found || !found->data || !found->template_) {
        return nullptr;
    }
    if (found->status == TournamentStatus::Active) {
        const std::string self = _playerState->id();
        std::optional<int> change;
        const Ptr<GOTournamentUser> user = TournamentPlacesExtension::userById(found->data, self);
        if (const std::optional<int> saved = _model->place(found->id); user && saved) {
            // A smaller place is better. After a saved 5, place 3 gives -1, place 8 gives 1 and
            // place 5 gives 0. Without a saved place, or with the player not among the users,
            // `change` stays unset.
            change = user->place < *saved ? -1 : (user->place > *saved ? 1 : 0);
        }
        found->users = TournamentPlacesExtension::usersWrapped(found->data, self, change);
    }
    return found;
}

void TournamentPresenter::update() {
    // This can turn null while a window stays open (the Disabled case below), so `levelUp`,
    // `attack` and `saveUserPlace` test it before use.
    _current = getCurrentTournament();
    if (!_current) {
        // Without a window the call comes from `start`, which reports the empty choice itself.
        if (_preview || _info) {
            // A tournament between two of its runs is back once the server has started the next.
            if (findTournament(int(TournamentStatus::Disabled))) {
                service<ILog>()->LogError(LogTag, "waiting for server would be ready...");
                return;
            }
            service<ILog>()->LogError(LogTag, "no viewable tournaments found");
            shutdown();
        }
        return;
    }
    // Goes before the windows are updated, since it can change the status that they draw.
    if (_current->status == TournamentStatus::Available) {
        setPreliminaryEnd();
    }
    if (_preview || _info) {
        updateWindows(false);
    }
}

void TournamentPresenter::setPreliminaryEnd() {
    // Seconds left until entry stops. With the end at 10000 and the time at 9000 this is 700, and
    // the change is scheduled; at 9800 it is -100, and the status changes at once.
    const std::int64_t seconds = _current->timeEnd() - PreliminaryEndSeconds - _serverTime->nowTimestamp();
    if (seconds < 0) {
        _current->status = TournamentStatus::PreliminaryEnd;
        return;
    }
    // Each `update` builds a new wrapper, so the task of the one before is removed first, or it
    // would fire too and draw its old wrapper.
    _scheduler->remove(_preliminaryEnd);
    const Ptr<TournamentWrapper> wrapper = _current;
    _preliminaryEnd = _scheduler->schedule(seconds * 1000, bind(this, [this, wrapper] {
                                               wrapper->status = TournamentStatus::PreliminaryEnd;
                                               if (_preview) {
                                                   showPreview(wrapper);
                                               }
                                           }));
}

void TournamentPresenter::levelUp() {
    // The standings have no entry to unlock, so only the preview is drawn again.
    if (_preview && _current && _current->status != TournamentStatus::Active) {
        showPreview(_current);
    }
}

// Windows

void TournamentPresenter::loadPreview() {
    // Only loads and binds: `updateWindows` fills the window before showing it.
    _preview = _guiManager->loadWindow<TournamentPreviewWindow>();
    _preview->onEnter += bind(this, &TournamentPresenter::enter);
    _preview->onClaim += bind(this, &TournamentPresenter::claim);
    _preview->onClosing += bind(this, [this](const auto&) { shutdown(); });
}

void TournamentPresenter::loadInfo() {
    _info = _guiManager->loadWindow<TournamentInfoWindow>();
    _info->onAttack += bind(this, &TournamentPresenter::attack);
    _info->onClosing += bind(this, [this](const auto&) { shutdown(); });
}

// Called with whether to show the window, rather than again from the window's own opening: every change of the
// tournament already reaches `update`, so a window shown anew has nothing newer to draw.
void TournamentPresenter::updateWindows(bool showTarget) {
    const bool active = _current->status == TournamentStatus::Active;
    // The window that goes makes way without ending the presenter.
    if (active && _preview) {
        _preview->onClosing.removeAll(this);
        // The member is emptied before `close` runs, so code called back from there finds the
        // window gone. The window taking its place is new and not yet shown, hence `showTarget`
        // even when the caller passed false.
        std::exchange(_preview, {})->close(true, false);
        showTarget = true;
    } else if (!active && _info) {
        _info->onClosing.removeAll(this);
        std::exchange(_info, {})->close(true, false);
        showTarget = true;
    }
    if (active) {
        if (!_info) {
            loadInfo();
        }
        _info->update(_current);
        if (showTarget) {
            _info->show();
        }
    } else {
        if (!_preview) {
            loadPreview();
        }
        showPreview(_current);
        _preview->updateCollectionWeight(_heroCollection->collectionWeight());
        if (showTarget) {
            _preview->show();
        }
    }
}

void TournamentPresenter::showPreview(const Ptr<TournamentWrapper>& wrapper) {
    // `update` goes first: it stores the status by which `lockEntry` decides whether the enter
    // button shows at all.
    _preview->update(wrapper);
    const int level = RequirementsHelper::level(wrapper->template_->requirements);
    // Zero lifts the lock. If the tournament asks level 10, a player at 8 gets `lockEntry(10)` and
    // one at 10 gets `lockEntry(0)`.
    _preview->lockEntry(_playerState->state()->level < level ? level : 0);
}

// Requests

void TournamentPresenter::enter(const std::string& id) {
    // Only a refusal has a callback: an accepted entry arrives as a tournament change, through
    // `update`. The weak binding keeps a pending answer from holding the presenter.
    _model->enter(id, bindWeak(this, &TournamentPresenter::enterRefused));
}

/// Without this the button would wait until the window closed.
void TournamentPresenter::enterRefused(const std::string& error) {
    service<ILog>()->LogFormat(LogLevels::Warning, LogTag, "entering refused: {0}", error);
    MessageBoxWindow::showRefusal(error);
    // The preview is null if the standings replaced it while the answer was on its way.
    if (_preview) {
        _preview->setEnterWaiting(false);
    }
}

void TournamentPresenter::claim(const std::string& id) {
    _model->claim(id, bindWeak(this, &TournamentPresenter::claimed));
}

void TournamentPresenter::claimed(const Ptr<RecompenseHelper>& reward) {
    // Without a reward, or once the preview has been replaced, the answer shows nothing.
    if (_preview && reward) {
        RewardBlender::load()->showUI(_preview->claimButtonPosition(), reward);
    }
}

void TournamentPresenter::attack(const std::string& userId) {
    // The state is asked again at the tap, because the tournament may have ended since the
    // standings were drawn. Closing the window then runs `shutdown` through `onClosing`.
    if (!_current || !GOUtils::tournamentActive(_playerState->state()->tournaments, _current->id)) {
        if (_info) {
            _info->close(true, true);
        }
        MessageBoxWindow::showMessage(OverMessage);
        return;
    }
    // Comes before the battle, so that the next wrapper measures its change from the place held at
    // this attack.
    saveUserPlace();
    const auto parameters = make<BattleFlowParameters>();
    parameters->isReplayButtonAvailable = false;
    GUIPVPMediator::open(_current->id, userId, parameters);
}

void TournamentPresenter::saveUserPlace() {
    if (!_current || _current->status != TournamentStatus::Active) {
        return;
    }
    // This sets the place in the model's map only; `shutdown` has the file written. Without a row
    // of the player's own, the older value stays.
    if (const Ptr<UserWrapper> self = _current->users.find([](const auto& user) { return user->isSelf; })) {
        _model->place(_current->id, self->place());
    }
}

void TournamentPresenter::shutdown() {
    // A closing window, a failed `start` and `update` can each lead here, so the calls after the
    // first do nothing.
    if (std::exchange(_shutDown, true)) {
        return;
    }
    _model->onTournamentChange.removeAll(this);
    _heroCollection->onHeroUpdated.removeAll(this);
    if (_levelUps) {
        std::exchange(_levelUps, {})->Dispose();
    }
    _scheduler->remove(_preliminaryEnd);
    _notifications->removeNotifications(NotificationType::TournamentPlaceDown);
    // Must precede `_model->save`, which writes the map as it then stands.
    saveUserPlace();
    const Ptr<TournamentWrapper> active = findTournament(int(TournamentStatus::Active));
    // `save` erases the places of ids not in the list. With places saved for A and B and only B
    // running, B's alone is kept; with none running, the map is emptied.
    _model->save(active ? List<std::string>{active->id} : List<std::string>{});
    if (_preview) {
        _preview->unbindAll(this);
    }
    if (_info) {
        _info->onAttack.removeAll(this);
    }
}

} // namespace tw
