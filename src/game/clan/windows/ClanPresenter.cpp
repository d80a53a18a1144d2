/*
 * Opens a clan's window, asks the clans library for that clan, and only when it arrives with
 * members hooks up the handlers and opens the members tab. Each tab has its own loader, which
 * usually shows the loading state, subscribes to an answer of the model and lets the handler draw
 * the rows. Actions from the rows go to the clan model, whose updates lead back here to refresh
 * the window. The clan's info, the selected tab and the candidates are shared by these paths, and
 * shutdown drops the subscriptions and the window, so handlers of late answers check the window
 * first.
 */
#include "game/clan/windows/ClanPresenter.h"

#include "game/clan/ClanGOHelper.h"
#include "game/clan/ClanRows.h"
#include "game/clan/IClanModel.h"
#include "game/clan/IClansLibrary.h"
#include "game/clan/catalogue/ClanSettings.h"
#include "game/clan/war/IClanWarModel.h"
#include "game/clan/war/ILeagueModel.h"
#include "game/clan/windows/ClanActivityView.h"
#include "game/clan/windows/ClanLogPresenter.h"
#include "game/clan/windows/ClanWindow.h"
#include "game/clan/windows/CreateClanPresenter.h"
#include "game/clan/windows/EnemyStashView.h"
#include "game/clan/windows/members/CandidatesView.h"
#include "game/clan/windows/members/MemberView.h"
#include "game/clan/windows/members/RequestView.h"
#include "game/core/Payload.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/data/clan/GOClan.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/SimpleWarningWindow.h"
#include "game/gui/core/utils/MathHelper.h"

namespace tw {

using Warning = SimpleWarningWindow::ResourceType;

ClanPresenter::ClanPresenter(Ptr<IClanModel> clanModel, Ptr<IClanWarModel> clanWarModel, Ptr<ILeagueModel> leagueModel,
                             Ptr<IGUIManager> guiManager)
    : _clanModel(std::move(clanModel)),
      _clanWarModel(std::move(clanWarModel)),
      _leagueModel(std::move(leagueModel)),
      _guiManager(std::move(guiManager)) {}

void ClanPresenter::showClan() {
    showClanLobby(ClanGOHelper::playerClan()->id);
}

void ClanPresenter::showClanLobby(const std::string& clanId) {
    _clanId = clanId;
    // A clan window that is already the current one is not loaded a second time.
    if (const Ref<IGUIDialog> current = _guiManager->currentWindow(); current && current.as<ClanWindow>()) {
        return;
    }
    _clanWindow = _guiManager->loadWindow<ClanWindow>();
    // Bound before the request goes out, so that closing the window while the answer is on its way
    // withdraws the request. The handlers of the model are dropped by shutdown, which subscribe
    // binds.
    _clanWindow->onClosing += bind(this, [this](const Ref<IGUIDialog>&) { clanInfoUnsubscribe(); });
    _clanWindow->show();
    setLoading(true);
    _clansLibrary->getClans(bind(this, &ClanPresenter::clanDataLobbyReceived), {clanId});
}

// A clan that is gone, or came without members, keeps the window waiting.
void ClanPresenter::clanDataLobbyReceived(const Ptr<GOClanInfo>& clan) {
    if (!_clanWindow || !clan || clan->members.empty()) {
        return;
    }
    subscribe();
    _lobbyInfo = clan;
    // This is kept as it was when the window was filled; checkClanAndQuit needs the old answer
    // after the player has left the clan.
    isMyClan = ClanGOHelper::isPlayerInClanById(_clanId);
    if (isMyClan) {
        _clanWindow->isClanInWar = _clanWarModel->isClanInWar();
    }
    _clanWindow->setClanData(_clanId, clan, clan->members.count(),
                             ClanGOHelper::getOnlineUsersCountByMembers(memberIds()), isMyClan);
    if (!isMyClan) {
        // For another clan's stash, the part that can be captured is worked out with the three
        // coefficients from the player's own clan data, not from the clan on show.
        const ClanWarData& war = *ClanGOHelper::playerClanData()->war;
        _clanWindow->stashView()->setStashData(
            clan->stash, MathHelper::captureStashValue(clan->stash, war.stash_steal_coef_1, war.stash_steal_coef_2,
                                                       war.stash_steal_coef_3));
    }
    // The loading state set in showClanLobby stays on through this call and ends in membersLoaded.
    reloadDataTab(static_cast<int>(Tab::Members));
}

// Runs once the clan has arrived, as the handlers rely on its info. The model and the event bus
// outlive the window, so whatever is added to them here must also be removed in shutdown.
void ClanPresenter::subscribe() {
    _clanModel->onPlayerClanUpdate += bind(this, &ClanPresenter::refreshData);
    _clanModel->onClanMemebersUpdate += bind(this, &ClanPresenter::refresMembers);
    _clanModel->onClanRequestUpdate += bind(this, &ClanPresenter::activateRequestView);
    _clanModel->onClanInvitesUpdate += bind(this, &ClanPresenter::activateRequestView);
    _clanModel->onClanActionFailed += bind(this, &ClanPresenter::actionRefused);
    _clanWindow->onTabChange += bind(this, &ClanPresenter::reloadDataTab);
    _clanWindow->onClosing += bind(this, [this](const Ref<IGUIDialog>&) { shutdown(); });
    _clanWindow->onClanSettingsClick += bind(this, &ClanPresenter::openClanSettings);
    _clanWindow->onCandidateRefreshClick += bind(this, [this] { loadCandidates(true); });
    // The window may have been hidden when the player lost the clan, so membership is checked each
    // time it is shown.
    _clanWindow->onShow += bind(this, [this](const Ref<IGUIDialog>&) { checkClanAndQuit(); });
    _clanWindow->requestView()->onStatusChange += bind(this, &ClanPresenter::requestStatusChange);
    _clanWindow->candidatesView()->onInviteUser += bind(this, &ClanPresenter::inviteUser);
    _clanWindow->memberView()->onDeleteMemberClick += bind(this, &ClanPresenter::deleteClanMember);
    _clanWindow->memberView()->onChangeRankClick +=
        bind(this, [this](const std::string& userId, ClanMemberRank rank, bool isUp) {
            changeRank(userId, static_cast<int>(rank), isUp);
        });
    _clanWindow->activityView()->onShowClanLog += bind(this, &ClanPresenter::showClanLog);
    // The bus hands back a listener object for each event; they are kept because disposing of them
    // is how shutdown ends these subscriptions.
    for (const char* event : {GlobalEventsName::ClanWarPrepare, GlobalEventsName::ClanWarEnd}) {
        _busListeners.push_back(
            _eventDispatcher->addEventListener(event, bind(this, &ClanPresenter::reloadTabOnChangeWar)));
    }
}

void ClanPresenter::reloadDataTab(int index) {
    // The window passes a plain index, so the order of Tab must match the order of the window's
    // tabs: index 2 gives Candidates and runs loadCandidates(false). A new tab belongs at the same
    // place in both.
    _selectedTab = static_cast<Tab>(index);
    switch (_selectedTab) {
    case Tab::Members:
        return loadMembers();
    case Tab::Request:
        return loadRequests();
    case Tab::Candidates:
        return loadCandidates(false);
    case Tab::Activity:
        return loadActivity();
    case Tab::Stash:
        return;
    }
}

void ClanPresenter::loadMembers() {
    // Members, requests and candidates all wait on this one event, which does not say whose users
    // were loaded. Each loader therefore adds its own handler just before asking, and the handler
    // removes itself first, so that it does not answer a later load meant for another tab.
    _clanModel->onUsersInfoLoad += bind(this, &ClanPresenter::membersLoaded);
    _clanModel->loadClanMembers(_lobbyInfo->members);
}

void ClanPresenter::membersLoaded() {
    _clanModel->onUsersInfoLoad -= bind(this, &ClanPresenter::membersLoaded);
    if (!_clanWindow) {
        return;
    }
    setLoading(false);
    _clanWindow->memberView()->isMyClan = isShownClanMine();
    // The info received from the library gives both the total and the ids among which the online
    // members are counted.
    _clanWindow->updateClanMembersCount(_lobbyInfo->members.count(),
                                        ClanGOHelper::getOnlineUsersCountByMembers(memberIds()));
    _clanWindow->setMemberDataSource(_clanModel->getLoadClanMembers(_lobbyInfo->members));
}

void ClanPresenter::loadRequests() {
    setLoading(true);
    _clanModel->onUsersInfoLoad += bind(this, &ClanPresenter::requestsLoaded);
    _clanModel->loadRequestsInfo();
}

void ClanPresenter::requestsLoaded() {
    _clanModel->onUsersInfoLoad -= bind(this, &ClanPresenter::requestsLoaded);
    if (!_clanWindow) {
        return;
    }
    setLoading(false);
    _clanWindow->setRequestDataSource(_clanModel->getMyClanRequests());
}

// The refresh button passes true and asks for a new list even when rows are held; opening the tab
// passes false.
void ClanPresenter::loadCandidates(bool always) {
    _clanWindow->candidatesView()->deactivateLastContext();
    // A tab that holds rows keeps them; an empty one asks again, as there may be recruits by now.
    if (!always && !_currentCandidates.empty()) {
        return;
    }
    setLoading(true);
    _clanModel->onClanCandidatesUpdate += bind(this, &ClanPresenter::candidatesArrived);
    _clanModel->loadClanCandidates();
}

void ClanPresenter::candidatesArrived() {
    _clanModel->onClanCandidatesUpdate -= bind(this, &ClanPresenter::candidatesArrived);
    // Candidates take two steps: the list has arrived, but the details of its users are loaded
    // separately. The rows are drawn only in candidatesLoaded, and the loading state lasts until
    // then.
    _clanModel->onUsersInfoLoad += bind(this, &ClanPresenter::candidatesLoaded);
    _clanModel->loadCandidatesInfo();
}

void ClanPresenter::candidatesLoaded() {
    _clanModel->onUsersInfoLoad -= bind(this, &ClanPresenter::candidatesLoaded);
    if (!_clanWindow) {
        return;
    }
    // A copy of the list is held here so that an invited candidate can be taken out of it without
    // another load.
    _currentCandidates = _clanModel->getMyClanCandidates();
    setLoading(false);
    _clanWindow->setCandidatesDataSource(_currentCandidates);
}

void ClanPresenter::loadActivity() {
    setLoading(true);
    // A listener left from an earlier visit to the tab is used again; adding another would draw
    // the chart twice for one update.
    if (!_activityListener) {
        _activityListener = _eventDispatcher->addEventListener(GlobalEventsName::ClansUpdate,
                                                               bind(this, &ClanPresenter::activityArrived));
    }
    // The answer does not return through this call but as a ClansUpdate event on the bus.
    _clanModel->getClanProfile(_lobbyInfo ? _lobbyInfo->id : ClanGOHelper::playerClan()->id);
}

void ClanPresenter::activityArrived(const Payload& update) {
    const Ptr<GOClanInfo> clan = update.object<GOClanInfo>();
    // The event is a general one, so a payload without clan info is passed over. If the player has
    // moved to another tab, the listener stays and serves the next visit.
    if (!clan || _selectedTab != Tab::Activity || !_clanWindow) {
        return;
    }
    _activityListener->Dispose();
    _activityListener = nullptr;
    setLoading(false);
    _clanWindow->setActivity(ClanActivityView::getChart(*clan));
}

void ClanPresenter::deleteClanMember(const std::string& userId) {
    // Removing another member goes straight to the model. The player's own id means leaving, which
    // is asked about first; both end in the same leaveClan call.
    if (userId != std::to_string(_playerState->playerId())) {
        setLoading(true);
        _clanModel->leaveClan(userId);
        return;
    }
    // The kind's own text speaks to a leader, who leaves the clan without a head; a member is asked only whether to
    // leave. The warnings are not kept: each closes itself, and its OK is bound to this presenter.
    SimpleWarningWindow::Params question = SimpleWarningWindow::kindParameters(Warning::DeleteClanLead);
    question.descriptionLocale = ClanGOHelper::leaveWarningKey();
    if (const Ref<SimpleWarningWindow> warning = SimpleWarningWindow::show(Warning::DeleteClanLead, question)) {
        warning->onOk += bind(this, [this] {
            setLoading(true);
            _clanModel->leaveClan(_playerState->id());
        });
    }
}

void ClanPresenter::changeRank(const std::string& userId, int currentRank, bool isUp) {
    // Only raising a first assistant leads to the question, as the next step up is the lead
    // itself. With isUp false the same member is simply reduced, and any other rank is raised at
    // once, both without a question.
    if (!isUp || currentRank != static_cast<int>(ClanMemberRank::clan_first_assistant)) {
        setLoading(true);
        _clanModel->changeRank(userId, isUp);
        return;
    }
    // The OK comes after this method has returned, so the chosen member's id is held in the
    // presenter until then.
    _newLeadUserId = userId;
    // Not kept, as the leave question is not: it closes itself, and its OK is bound to this presenter.
    if (const Ref<SimpleWarningWindow> warning = SimpleWarningWindow::show(Warning::ChangeClanLead)) {
        warning->onOk += bind(this, [this] {
            setLoading(true);
            _clanModel->changeClanLead(_newLeadUserId);
        });
    }
}

void ClanPresenter::requestStatusChange(const std::string& requestId, bool isAccept) {
    if (isAccept) {
        // The rows are not touched here; the request list is loaded again when the model raises
        // onClanRequestUpdate.
        _clanModel->applyRequest(requestId);
    } else {
        _clanModel->rejectRequest(requestId);
    }
}

void ClanPresenter::inviteUser(const std::string& userId) {
    setLoading(true);
    _clanModel->onInviteCandidate += bind(this, &ClanPresenter::inviteAnswered);
    _clanModel->onInviteCandidateFailed += bind(this, &ClanPresenter::inviteRefused);
    _clanModel->inviteUser(userId);
}

void ClanPresenter::inviteAnswered(const std::string& userId) {
    setLoading(false);
    if (!_clanWindow) {
        return;
    }
    // The invited user's row is taken out locally, and the shortened list is drawn again without
    // asking the server. An id that is no longer in the list changes nothing.
    _currentCandidates.removeIf([&](const Ptr<GOClanCandidates>& each) { return each->user->id == userId; });
    _clanWindow->candidatesView()->deactivateLastContext();
    _clanWindow->setCandidatesDataSource(_currentCandidates);
}

// The candidate was not invited, so the row stays.
void ClanPresenter::inviteRefused(const std::string&) {
    setLoading(false);
}

// Nothing that waited for the refused request will come.
void ClanPresenter::actionRefused(const std::string&) {
    _clanModel->onClanCandidatesUpdate -= bind(this, &ClanPresenter::candidatesArrived);
    // With the listener gone, the next visit to the activity tab adds a new one.
    if (_activityListener) {
        _activityListener->Dispose();
        _activityListener = nullptr;
    }
    setLoading(false);
}

void ClanPresenter::openClanSettings() {
    IoCHelper::instantiate<CreateClanPresenter>()->ChangeWindowMode(false);
    _clanWindow->memberView()->deactivateLastContext();
}

void ClanPresenter::showClanLog() {
    IoCHelper::instantiate<ClanLogPresenter>()->setFilter(ClanLogFilter::clan_event_log);
}

void ClanPresenter::refreshData(const Ptr<GOClan>& clan) {
    if (!_clanWindow) {
        return;
    }
    // An empty id means that the player has no clan now. This is tested before isShownClanMine,
    // which could no longer recognise the clan that was left. A hidden window is not closed here
    // but by checkClanAndQuit when it is shown again.
    if (clan->id.empty()) {
        if (_clanWindow->isShowed()) {
            _clanWindow->close(true, true);
        }
        return;
    }
    if (!isShownClanMine()) {
        return;
    }
    // The league comes from the league model and has to be written into the info before
    // setClanData reads it.
    clan->info->league = _leagueModel->myLeague();
    // The place where clanDataLobbyReceived passes the online count takes -1 here; membersLoaded
    // counts the online members itself when the members tab is reloaded.
    _clanWindow->setClanData(_clanId, clan->info, clan->members.count(), -1, true);
    setLoading(false);
    refresMembers();
    if (_selectedTab == Tab::Request) {
        // The open request tab is drawn from what the model already holds, without a load.
        _clanWindow->setRequestDataSource(_clanModel->getMyClanRequests());
    }
}

void ClanPresenter::refresMembers() {
    if (!isShownClanMine()) {
        return;
    }
    // The member list on show comes from the library's clan info and not from the player's clan
    // document, so it is asked for again.
    _clansLibrary->getClans(bind(this, &ClanPresenter::playerClanReceived), {_clanId});
}

void ClanPresenter::playerClanReceived(const Ptr<GOClanInfo>& clan) {
    if (!_clanWindow || !clan) {
        return;
    }
    // Replaced whichever tab is open, so that a later switch to the members tab loads the new list
    // and not the old one.
    _lobbyInfo = clan;
    if (_selectedTab == Tab::Members) {
        loadMembers();
    } else {
        _clanWindow->updateRankSpecific();
    }
}

void ClanPresenter::activateRequestView() {
    if (_clanWindow) {
        loadRequests();
    }
}

void ClanPresenter::reloadTabOnChangeWar(const Payload&) {
    if (_selectedTab == Tab::Candidates) {
        for (const Ptr<GOClanCandidates>& candidate : _currentCandidates) {
            if (candidate->user->data && candidate->user->data->clan) {
                candidate->user->data->clan->on_war = ClanGOHelper::isClanInWar();
            }
        }
    }
    // Goes through the same switch as a click on the tab, so the open tab decides what is loaded,
    // and the stash tab loads nothing.
    reloadDataTab(static_cast<int>(_selectedTab));
}

void ClanPresenter::checkClanAndQuit() {
    // isMyClan still tells that the window was opened on the player's own clan, while
    // isPlayerInClan asks about now. After leaving, the first is true and the second false, and
    // the window closes. A window on another clan has isMyClan false and stays open, even for a
    // player without a clan.
    if (!ClanGOHelper::isPlayerInClan() && isMyClan && _clanWindow) {
        _clanWindow->close(true, true);
    }
}

void ClanPresenter::setLoading(bool active) {
    // Confirmations and answers can arrive after shutdown has cleared the window; this check lets
    // callers skip their own.
    if (_clanWindow) {
        _clanWindow->setLoadingActive(active);
    }
}

bool ClanPresenter::isShownClanMine() const {
    // Asked anew on each call, unlike isMyClan, so it turns false as soon as the player is out of
    // the clan.
    return ClanGOHelper::isPlayerInClanById(_clanId);
}

List<std::string> ClanPresenter::memberIds() const {
    List<std::string> ids;
    // The members are keyed by user id, so the keys alone are enough. _lobbyInfo must be set
    // before this is called.
    for (const auto& [id, member] : _lobbyInfo->members) {
        ids.push_back(id);
    }
    return ids;
}

void ClanPresenter::clanInfoUnsubscribe() {
    // The callback and the id must be the same as in showClanLobby for the request to be found.
    _clansLibrary->removeRequest(bind(this, &ClanPresenter::clanDataLobbyReceived), {_clanId});
}

void ClanPresenter::shutdown() {
    _clanModel->onPlayerClanUpdate -= bind(this, &ClanPresenter::refreshData);
    _clanModel->onClanMemebersUpdate -= bind(this, &ClanPresenter::refresMembers);
    _clanModel->onClanRequestUpdate -= bind(this, &ClanPresenter::activateRequestView);
    _clanModel->onClanInvitesUpdate -= bind(this, &ClanPresenter::activateRequestView);
    _clanModel->onClanActionFailed -= bind(this, &ClanPresenter::actionRefused);
    // The window can close during any load, so the handlers that normally remove themselves are
    // removed here too; one left behind would still be called by the model.
    _clanModel->onUsersInfoLoad -= bind(this, &ClanPresenter::membersLoaded);
    _clanModel->onUsersInfoLoad -= bind(this, &ClanPresenter::requestsLoaded);
    _clanModel->onUsersInfoLoad -= bind(this, &ClanPresenter::candidatesLoaded);
    _clanModel->onClanCandidatesUpdate -= bind(this, &ClanPresenter::candidatesArrived);
    _clanModel->onInviteCandidate -= bind(this, &ClanPresenter::inviteAnswered);
    _clanModel->onInviteCandidateFailed -= bind(this, &ClanPresenter::inviteRefused);
    for (const Ptr<IDisposable>& listener : _busListeners) {
        listener->Dispose();
    }
    _busListeners.clear();
    if (_activityListener) {
        _activityListener->Dispose();
        _activityListener = nullptr;
    }
    // Cleared last; from here on window() returns null and the checks in the handlers stop late
    // answers.
    _clanWindow = nullptr;
}

} // namespace tw
