/*
 * Drives one boss of the clan's events, shown either as a row in a list or as a window of its own.
 * The state is read afresh from the event's id on each redraw and decides the buttons, rewards,
 * progress, timers and colours, after which the presenter subscribes to the next change of the
 * clan's events. A window whose boss can still be started is the exception: it waits for the
 * activation and has the battle's preview renewed before it redraws. Player actions go to the
 * events model, the battle mediator or the map, and the statistics window gets a member list that
 * is completed once the members' data has loaded.
 */
#include "game/clan/war/bosses/BossPresenter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/battle/entry/mediators/GUIBossMediator.h"
#include "game/battle/entry/preview/GOHeroUnknown.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/IClanModel.h"
#include "game/clan/events/ClanEventWrapper.h"
#include "game/clan/events/IClanEventsModel.h"
#include "game/clan/war/bosses/BossView.h"
#include "game/clan/war/bosses/BossWindows.h"
#include "game/clan/war/quest/EventMemberView.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/data/clan/GOClan.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerRecords.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/gui/controls/badges/NotificationUtils.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/notices/NotificationType.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/map/IRegionTransporter.h"

namespace tw {
namespace {

using State = ClanEventWrapper::ClanEventState;

constexpr char kRestarting[] = "dialog/general/button/restarting";
constexpr char kUnlockClan[] = "dialog/general/button/unlock_clan";
constexpr char kUnlockRegion[] = "dialog/general/button/unlock_region";
constexpr char kBadgeContainer[] = "NotificationNewContainer";
/// A hunt just started asks for a fight, not a claim: its badge is a word rather than the claim's "!".
constexpr char kNewMark[] = "NewMarkBoss";
constexpr char LogTag[] = "BossPresenter";

// A player state without region data counts as having no region opened.
bool isRegionOpened(const std::string& region) {
    const Ptr<RegionStates> regions = service<IPlayerState>()->state()->regions;
    return regions && regions->opened.contains(region);
}

/// The clan has a record of the event that is not cooling down.
bool isRunning(const ClanEventWrapper& boss) {
    // Other statuses than cooldown all pass, so callers can ask for the remaining time without
    // mistaking a cooldown's time for the hunt's.
    return boss.eventData && !boss.id.empty() && boss.eventData->status != ClanEventStatus::cooldown;
}

/// The part of the boss's catalogue entry that the views need and it lacks; empty when it is whole.
std::string missingPart(const ClanEventWrapper& boss) {
    // The template is tested first because the client block hangs on it. The returned words go
    // straight into the log message of reportIncomplete.
    if (!boss.eventTemplate) {
        return "template";
    }
    return boss.eventTemplate->client ? std::string() : "client block";
}

} // namespace

BossPresenter::BossPresenter(Ptr<IGUIManager> guiManager, Ptr<IClanModel> clanModel,
                             Ptr<IClanEventsModel> clanEventsModel)
    : _guiManager(std::move(guiManager)),
      _clanModel(std::move(clanModel)),
      _clanEventsModel(std::move(clanEventsModel)) {}

// Must run before anything else, as the id, the view and the handlers are set here and not in the
// constructor. It ends with the first update, which also makes the subscription to the events
// model. An empty enemies list and a null bossMediator are allowed.
void BossPresenter::init(const Ref<BossView>& bossView, const std::string& bossId, const List<Ptr<GOHero>>& enemies,
                         const Ptr<GUIBossMediator>& bossMediator) {
    _eventId = bossId;
    _view = bossView;
    _bossMediator = bossMediator;
    _view->onAttack += bind(this, &BossPresenter::onAttack);
    _view->onActivate += bind(this, &BossPresenter::onActivate);
    _view->onClaim += bind(this, &BossPresenter::onClaim);
    _view->onStat += bind(this, &BossPresenter::openStat);
    // The same view type serves rows and windows, so the extra handlers depend on which one it is:
    // a row can lead to the map, a window has a closing to deal with.
    if (const Ref<BossViewItem> row = _view.as<BossViewItem>()) {
        row->onShowClick += bind(this, &BossPresenter::onShow);
    }
    if (const Ref<BossWindow> window = bossWindow()) {
        window->onClosing += bind(this, [this](const Ref<IGUIDialog>&) { onClosing(); });
        window->object()->setName(window->object()->name() + " (Boss)");
    }
    // The view gets three heroes: two unknown ones and then the first of the enemies, or a third
    // unknown one when the list is empty.
    List<Ptr<GOHero>> shown = GOHeroUnknownPack::getTwo();
    shown.push_back(enemies.empty() ? Ptr<GOHero>(make<GOHeroUnknown>()) : enemies.front());
    _view->setEnemies(shown);
    update();
}

// Null for a list row as well as for a view that is gone; the other methods use this to tell a row
// from a window.
Ref<BossWindow> BossPresenter::bossWindow() const {
    return _view ? _view->getComponent<BossWindow>() : nullptr;
}

// A row outlives nothing: once its view is gone the presenter does nothing more.
void BossPresenter::update() {
    if (!_view) {
        _clanEventsModel->onClanEventsUpdate.removeAll(this);
        return;
    }
    // A new wrapper on each call, so the redraw works on the event's present data and not on what
    // an earlier update saw.
    const auto boss = make<ClanEventWrapper>(_eventId);
    reportIncomplete(*boss);
    const State state = boss->state();
    const Ref<BossWindow> window = bossWindow();
    const bool mayStart = ClanGOHelper::PlayerRights::canStartBoss();
    const bool shared = boss->hasSharedReward();
    BossView& view = *_view;
    // The last two flags exclude each other: a finished event sets one or the other according to
    // whether its reward is shared.
    view.updateButtons(state == State::activated, state == State::available && mayStart,
                       state == State::finished && shared, state == State::finished && !shared);
    NotificationUtils::notifyAboutMe(view.object(), boss->ident, kBadgeContainer, {NotificationType::ClanBossStart})
        ->drawWith(kNewMark);

    // A boss without a template is never available, so only its goal has to do without one: it shows as locked.
    const int goal = boss->eventTemplate ? boss->getStageGoal() : 0;
    const int value = boss->eventData ? boss->eventData->value : 0;
    // Reaching the goal exactly is a success: with a goal of 100, a value of 99 fails and 100 does
    // not. Just the finished state acts on this.
    const bool fail = value < goal;
    switch (state) {
    case State::available:
        view.unlockMe();
        view.progressVisible(true, false);
        view.setProgress(0, goal, 0);
        view.setTimer(0);
        view.setRewards(true, false, false, boss->getNextStageReward(), 0);
        // A player without the right to start the boss sees that the start is awaited, while one
        // with the right gets the raid's duration instead.
        view.setWaitForActivateVisible(!mayStart);
        if (mayStart) {
            view.setRaidDuration(boss->eventTemplate->duration);
        }
        break;
    case State::activated:
        view.unlockMe();
        view.setRewards(true, true, false, boss->getNextStageReward(), boss->getMyNextAdditionalReward());
        view.progressVisible(true, true);
        view.setProgress(value, goal, boss->getPlayerValue());
        view.setPlayerProgress(boss->getPlayerValue(), !window, boss->getPlayerAttack());
        view.setWaitForActivateVisible(false);
        view.setTimer(boss->getRemainDuration());
        break;
    case State::finished:
        view.unlockMe();
        // A missed goal passes 0 as the stage reward, but the shared clan points are handed over
        // in both cases.
        view.setRewards(true, true, fail, fail ? 0 : boss->getNextStageReward(), boss->sharedClanPoints());
        view.progressVisible(true, true);
        view.setProgress(value, goal, boss->getPlayerValue());
        view.setPlayerProgress(boss->getPlayerValue(), !window, boss->getPlayerAttack());
        view.setWaitForActivateVisible(false);
        view.setTimer(0);
        break;
    case State::cooldown:
        view.lockMe(kRestarting, LockReason::Temporary);
        view.setRewards(false, false, false, 0, 0);
        view.progressVisible(false, false);
        view.setTimer(0);
        view.setWaitForActivateVisible(false);
        break;
    case State::not_available:
        // An opened region leaves the clan as the reason for the lock; otherwise the region is
        // named first.
        view.lockMe(isRegionOpened(boss->eventTemplate ? boss->eventTemplate->region : std::string()) ? kUnlockClan
                                                                                                      : kUnlockRegion,
                    LockReason::Requirement);
        view.setWaitForActivateVisible(false);
        view.setRewards(false, false, false, 0, 0);
        view.progressVisible(true, false);
        view.setProgress(value, goal, 0);
        // The clan's event may be running although this player cannot take part, and then its
        // remaining time is still shown.
        view.setTimer(isRunning(*boss) ? boss->getRemainDuration() : 0);
        break;
    }
    const std::string location =
        boss->eventTemplate && boss->eventTemplate->client ? boss->eventTemplate->client->location : std::string();
    view.setBoss(_eventId, location, (state == State::activated || state == State::not_available) && window);

    // The failed hunt has to be tested before the plain finished state, which would otherwise take
    // it and show the colours of success.
    if (state == State::finished && fail) {
        view.setProgressColor(GUIConstant::ColorWarningProgress, GUIConstant::ColorWarning());
        view.setBackColor(GUIConstant::ColorWarning());
    } else if (state == State::finished) {
        view.setProgressColor(GUIConstant::ColorActionProgress, GUIConstant::ColorActionAdditional);
        view.setBackColor(GUIConstant::ColorAction());
    } else if (state == State::not_available) {
        view.setProgressColor(GUIConstant::ColorPaltry(), GUIConstant::ColorPaltry());
        view.setBackColor(GUIConstant::ColorPaltry());
    } else if (state == State::cooldown) {
        view.setProgressColor(GUIConstant::ColorInfoProgress, GUIConstant::ColorInfoAdditional);
        view.setBackColor(GUIConstant::ColorCooldown());
    } else {
        view.setProgressColor(GUIConstant::ColorInfoProgress, GUIConstant::ColorInfoAdditional);
        view.setBackColor(state == State::available ? Color::white() : GUIConstant::ColorInfo());
    }
    if (state == State::cooldown) {
        view.setCooldownTimer(boss->getRemainDuration(), boss->getDuration());
    } else {
        // Reset in all other states, because the same view is redrawn and would keep the timer of
        // a cooldown that has ended.
        view.setCooldownTimer(0, 0);
    }
    if (window) {
        const bool hasStatistics = (state == State::activated || state == State::finished) && boss->eventData &&
                                   !boss->eventData->data.empty();
        if (!hasStatistics) {
            window->statButton()->object()->setActive(false);
        }
    }
    // While a window shows a startable boss, changes in the clan's events do not redraw it;
    // waitForActivate holds back until the boss is activated. A row redraws on each change.
    subscribeTo(state == State::available && window ? &BossPresenter::waitForActivate : &BossPresenter::update);
}

// Removes the former handler first, so the presenter never has update and waitForActivate
// subscribed together, nor one of them twice.
void BossPresenter::subscribeTo(void (BossPresenter::*handler)()) {
    _clanEventsModel->onClanEventsUpdate.removeAll(this);
    _clanEventsModel->onClanEventsUpdate += bind(this, handler);
}

void BossPresenter::onActivate() {
    _clanEventsModel->activateEvent(_eventId);
}

// From a list row the battle goes straight to the preparation.
void BossPresenter::onAttack() {
    // Set before the window is closed, because onClosing reads it to tell a departure for battle
    // from a plain close. In a window the battle is left to onNext, so nothing more is done here.
    _isAttacking = true;
    if (const Ref<BossWindow> window = bossWindow()) {
        window->close();
        return;
    }
    if (const Ref<IGUIDialog> current = _guiManager->currentWindow()) {
        current->close(true, true);
    }
    // A row comes without a mediator, so one is made for this battle and kept in the member.
    _bossMediator = IoCHelper::instantiate<GUIBossMediator>();
    const auto parameters = make<BattleFlowParameters>();
    parameters->isPreviewWindowAvailable = false;
    _bossMediator->initBattle(_eventId, parameters);
}

void BossPresenter::onClaim() {
    _clanEventsModel->claimEventReward(make<ClanEventWrapper>(_eventId)->ident, {});
}

// Without the boss's place on the map the list stays open: there is nowhere to take the player.
void BossPresenter::onShow() {
    const auto boss = make<ClanEventWrapper>(_eventId);
    if (!missingPart(*boss).empty()) {
        reportIncomplete(*boss);
        return;
    }
    if (const Ref<IGUIDialog> current = _guiManager->currentWindow()) {
        current->close(true, true);
    }
    service<IRegionTransporter>()->transportToBoss(_eventId, boss->eventTemplate->client->location);
}

// Runs on each update, hence the flag that limits it to one log line per presenter. The test for a
// missing part comes first in the condition, so a complete entry returns without setting the flag.
void BossPresenter::reportIncomplete(const ClanEventWrapper& boss) {
    const std::string missing = missingPart(boss);
    if (missing.empty() || std::exchange(_reportedIncomplete, true)) {
        return;
    }
    service<ILog>()->LogErrorFormat(LogTag, "boss '{0}' has no {1} in the clan events catalogue", _eventId, missing);
}

List<Ptr<EventMemberInfo>> BossPresenter::buildMembers(const std::string& eventId) {
    const auto boss = make<ClanEventWrapper>(eventId);
    const State state = boss->state();
    // Later decides whether a finished hunt pays: with a goal of 100, a total of 100 gives the
    // members their reward and 99 gives 0. While the hunt is active, getNextAdditionalReward is
    // used whatever the total.
    const bool reachedGoal = boss->eventData && boss->eventData->value >= boss->getStageGoal();
    List<Ptr<EventMemberInfo>> members = eventMemberRows(boss->eventData, BossPointsLoc);
    for (const Ptr<EventMemberInfo>& info : members) {
        info->reward = state == State::activated                 ? boss->getNextAdditionalReward(info->userId)
                       : state == State::finished && reachedGoal ? boss->getAdditionalReward(info->userId)
                                                                 : 0;
    }
    // Sorted after the rewards are filled in, so that an order that looks at them finds their
    // final values.
    sortEventMembers(members);
    return members;
}

void BossPresenter::openStat() {
    const Ref<BossStatWindow> window = _guiManager->loadWindow<BossStatWindow>();
    const auto boss = make<ClanEventWrapper>(_eventId);
    window->setData(boss->ident, isRunning(*boss) ? boss->getRemainDuration() : 0);
    // The list comes first: the player's own data is answered at once, and for a crew of one that is all there is.
    _memberList = buildMembers(_eventId);
    // Removed before it is added, so opening the statistics again while a load is still under way
    // does not leave two subscriptions.
    _clanModel->onUsersInfoLoad -= bind(this, &BossPresenter::loadMembers);
    _clanModel->onUsersInfoLoad += bind(this, &BossPresenter::loadMembers);
    _clanModel->loadClanMembers(ClanGOHelper::playerClan()->members);
    window->setMembers(_memberList);
    window->show();
}

// Serves a single answer and then unsubscribes, since onUsersInfoLoad belongs to the shared clan
// model and may also fire for other loads. The data is attached to the members already in
// _memberList, without building the list again.
void BossPresenter::loadMembers() {
    _clanModel->onUsersInfoLoad -= bind(this, &BossPresenter::loadMembers);
    attachLoadedMembers(_memberList, _clanModel->getLoadClanMembers(ClanGOHelper::playerClan()->members));
}

// An attack continues with onNext when one is set; a plain close, or an attack without onNext,
// ends the interaction with the zoomed target instead. In both cases the subscription is dropped,
// so the closed window gets no more updates.
void BossPresenter::onClosing() {
    if (_isAttacking && onNext) {
        onNext();
    } else {
        service<IEventDispatcher>()->executeEventImmediately(GlobalEventsName::InteractWithZoomedTargetStop);
    }
    _clanEventsModel->onClanEventsUpdate.removeAll(this);
}

// The window changes once, when the event has been started and the battle's preview is renewed.
void BossPresenter::waitForActivate() {
    if (_isActivateReceived || !bossWindow()) {
        return;
    }
    // The update is raised for the clan's events in general, so a change may concern another
    // event; the wait goes on until this boss is active.
    if (make<ClanEventWrapper>(_eventId)->state() != State::activated) {
        return;
    }
    _isActivateReceived = true;
    // Unsubscribed before the mediator starts, so changes that arrive during the renewal do not
    // redraw the window early. The update at the end subscribes again; without a mediator it runs
    // at once.
    _clanEventsModel->onClanEventsUpdate.removeAll(this);
    if (_bossMediator) {
        _bossMediator->updateMediator(bind(this, &BossPresenter::update));
    } else {
        update();
    }
}

} // namespace tw
