/*
 * Drives the window in which a player looks for clans or other players. Tab, name and parameter
 * changes all end in restartSearch, while scrolling past the last row goes through getNextBoard;
 * both reach getBoard, which lets one request run at a time. An answer passes isCurrentAnswer, is
 * appended to the source of its tab, and pageReceived then prepares the next page. Closing the
 * window runs shutdown, which undoes the subscriptions to the models and the dispatcher.
 */
#include "game/clan/windows/ClanListPresenter.h"

#include "game/clan/ClanGOHelper.h"
#include "game/clan/ClanRows.h"
#include "game/clan/IClanModel.h"
#include "game/clan/IPlayersSearchModel.h"
#include "game/clan/catalogue/IClanHelper.h"
#include "game/clan/windows/ClanPresenter.h"
#include "game/clan/windows/search/ClanListSearchView.h"
#include "game/clan/windows/search/ClanSearchWindow.h"
#include "game/clan/windows/search/PlayerListView.h"
#include "game/core/Payload.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/data/model/IGameModel.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/core/IGUIManager.h"

namespace tw {

namespace {

constexpr char AllCountries[] = "ALL";
constexpr char JoinRefusedKey[] = "dialog/message/description/clan_change_refused";

} // namespace

ClanListPresenter::ClanListPresenter(Ptr<IClanModel> clanModel, Ptr<IGUIManager> guiManager,
                                     Ptr<IEventDispatcher> eventDispatcher, Ptr<IGameModel> gameModel,
                                     Ptr<IPlayersSearchModel> playerSearchModel)
    : _clanModel(std::move(clanModel)),
      _guiManager(std::move(guiManager)),
      _eventDispatcher(std::move(eventDispatcher)),
      _gameModel(std::move(gameModel)),
      _playerSearchModel(std::move(playerSearchModel)) {
    // The stored filter is loaded before the window opens, since the window's events can start a
    // search that reads it.
    _currentSearch = getDefaultSearch();
    showClanLadder();
}

SearchParameters ClanListPresenter::getDefaultSearch() {
    const Ptr<LastLadderRegion> stored = _gameModel->localLoad<LastLadderRegion>(LastLadderRegionFileName);
    const std::string region = stored && !stored->region.empty() ? stored->region : AllCountries;
    const std::string available = stored && !stored->lastClanAvailable.empty() ? stored->lastClanAvailable : "0";
    // Only the stored text "1" turns the filter on; "0", a missing file or any other text gives 0.
    // The members not named here keep their defaults.
    return {.country = region, .available = available == "1" ? 1 : 0};
}

void ClanListPresenter::showClanLadder() {
    _isShowWindow = false;
    _searchInProgress = false;
    _restartWanted = false;
    _currentSearchPage = 1;
    _prevBoardNotComplete = false;
    _statusListener = _eventDispatcher->addEventListener(GlobalEventsName::PersonStatusOnClanChange,
                                                         bind(this, &ClanListPresenter::playerStatusUpdated));
    _clanModel->onClanInvitesUpdate += bind(this, &ClanListPresenter::onClanInvitesUpdate);
    _clanModel->onClanDestroed += bind(this, &ClanListPresenter::onClanDestroed);
    _clanModel->onClanJoinRefused += bind(this, &ClanListPresenter::joinRefused);

    _listWindow = _guiManager->loadWindow<ClanListWindow>();
    _listWindow->setEmptyLabel(false);
    _listWindow->onClosing += bind(this, [this](const Ref<IGUIDialog>&) { shutdown(); });
    _listWindow->onExtendedSearch += bind(this, &ClanListPresenter::showSearch);
    _listWindow->onNameSearchChanged += bind(this, &ClanListPresenter::updateNameSearch);
    _listWindow->onTabChangedEvent += bind(this, &ClanListPresenter::onTabChangedEvent);
    _listWindow->onShow += bind(this, [this](const Ref<IGUIDialog>&) { _isShowWindow = true; });
    _listWindow->onHide += bind(this, [this](const Ref<IGUIDialog>&) { _isShowWindow = false; });

    // Both sources exist before the window is shown, because getBoard empties one of them as soon
    // as a search starts.
    _clansSource = make<SearchDataSource<Ptr<GOClanMeta>>>();
    const Ref<ClanListSearchView>& clans = _listWindow->clanView();
    clans->onClanJoin += bind(this, [this](const std::string& clanId) { _clanModel->clanJoin(clanId); });
    clans->onClanShowInfo += bind(this, &ClanListPresenter::showClan);
    clans->onGetNextElements += bind(this, &ClanListPresenter::getNextBoard);
    clans->setDataSource(_clansSource);

    _playersSource = make<SearchDataSource<Ptr<GOUserInfoWrapper>>>();
    const Ref<PlayerListView>& players = _listWindow->playersView();
    players->onInvitePlayerClick += bind(this, [this](const std::string& userId) { _clanModel->inviteUser(userId); });
    players->onGetNextElements += bind(this, &ClanListPresenter::getNextBoard);
    players->setDataSource(_playersSource);
    _listWindow->show();
}

void ClanListPresenter::onTabChangedEvent(Tabs tab) {
    // Only the name is dropped on a tab change; the other parameters stay. The tab is set before
    // the restart because getBoard reads it to choose the model to ask.
    _currentSearch.name.reset();
    _listWindow->setSearchClanName({});
    _listWindow->setTab(tab);
    restartSearch();
}

void ClanListPresenter::updateNameSearch(const std::string& name) {
    _currentSearch.name = name.empty() ? std::nullopt : std::optional(name);
    restartSearch();
}

void ClanListPresenter::applySearch(const SearchParameters& parameters) {
    // Parameters without a country are used for this search but not stored, so the next window
    // starts from the earlier stored pair.
    if (parameters.country) {
        const auto stored = make<LastLadderRegion>();
        stored->region = *parameters.country;
        stored->lastClanAvailable = std::to_string(parameters.available);
        _gameModel->localSave(stored, LastLadderRegionFileName);
    }
    _currentSearch = parameters;
    if (_searchWindow) {
        _searchWindow->close(true, true);
    }
    restartSearch();
}

// A search under way is given up: its answer is dropped when it comes, and then the new one is sent, so that
// answers in any order cannot be mistaken for each other.
void ClanListPresenter::restartSearch() {
    _prevBoardNotComplete = false;
    _currentSearchPage = 1;
    if (_searchInProgress) {
        // Several changes during one wait set the same flag, so a single search follows, using the
        // latest parameters and tab.
        _restartWanted = true;
        return;
    }
    getBoard(1);
}

void ClanListPresenter::getBoard(int page) {
    if (_searchInProgress) {
        return;
    }
    // Set before the source is emptied, so that a request for the next page raised by the
    // rebuilding list is refused.
    _searchInProgress = true;
    const Tabs tab = _listWindow->currentTab();
    // A first page empties the list at once, and its answer is then appended to an empty source.
    // Later pages leave the rows in place while they load.
    if (page == 1) {
        _listWindow->changeLoading(true);
        if (tab == Tabs::Clans) {
            _clansSource->UpdateLadder({}, false);
        } else {
            _playersSource->UpdateLadder({}, false);
        }
    }
    // Handlers of an earlier request go first, so that none is attached twice and one answer is
    // not handled twice. On the first call there are none yet, so removing an absent handler has
    // to be harmless.
    unsubscribeResults();
    if (tab == Tabs::Clans) {
        _clanModel->onClanLadderReceived += bind(this, &ClanListPresenter::clanLadderReceived);
        _clanModel->onClanLadderFailed += bind(this, &ClanListPresenter::searchFailed);
        // A missing country counts as "ALL", and "ALL" is sent to the model as an empty string.
        // The flag lookup below still receives "ALL".
        const std::string country = _currentSearch.country.value_or(AllCountries);
        _clanModel->clansSearch(_currentSearch.points_from.value_or(0), _currentSearch.members_from.value_or(0),
                                country == AllCountries ? std::string() : country, page, _currentSearch.name,
                                _currentSearch.available);
        _listWindow->changeSelectedFlag(service<IClanHelper>()->getFlagSprite(country));
    } else {
        _playerSearchModel->onSearchComplete += bind(this, &ClanListPresenter::playerSearchComplete);
        _playerSearchModel->onSearchFailed += bind(this, &ClanListPresenter::searchFailed);
        _playerSearchModel->search(_currentSearch.raiting_from.value_or(0), _currentSearch.power_from.value_or(0), page,
                                   _currentSearch.name.value_or(std::string()), _currentSearch.without_clan_only);
    }
}

void ClanListPresenter::getNextBoard() {
    // True when the last page was full and more may follow. The page number was already advanced
    // by pageReceived: after page 1 it is 2.
    if (_prevBoardNotComplete) {
        getBoard(_currentSearchPage);
    }
}

// More than a test: it also sends the search that was put off. If the name changes from "ab" to
// "abc" during a request, the answer for "ab" returns false here and page 1 for "abc" goes out.
// Callers must therefore return at once on false, without touching the state of the new search.
bool ClanListPresenter::isCurrentAnswer() {
    if (!_listWindow || !_listWindow->object()) {
        return false;
    }
    if (!_restartWanted) {
        return true;
    }
    unsubscribeResults();
    _restartWanted = false;
    // Cleared before getBoard, which would otherwise return without sending anything.
    _searchInProgress = false;
    getBoard(1);
    return false;
}

void ClanListPresenter::clanLadderReceived(const List<Ptr<GOClanMeta>>& list) {
    if (!isCurrentAnswer()) {
        return;
    }
    unsubscribeResults();
    // The search still counts as running while the rows change, so a page request raised by the
    // list is refused until pageReceived ends it.
    _clansSource->UpdateLadder(list, true);
    pageReceived(list.count());
}

void ClanListPresenter::playerSearchComplete(const List<Ptr<GOUserInfoWrapper>>& list) {
    if (!isCurrentAnswer()) {
        return;
    }
    unsubscribeResults();
    _hasPlayerPage = true;
    _playersSource->UpdateLadder(list, true);
    pageReceived(list.count());
}

void ClanListPresenter::pageReceived(int count) {
    ++_currentSearchPage;
    if (_currentSearch.country) {
        _listWindow->changeSelectedFlag(service<IClanHelper>()->getFlagSprite(*_currentSearch.country));
    }
    _listWindow->changeLoading(false);
    // Counts the whole source, not this page: 40 rows followed by an empty page still give 40, and
    // the empty label stays hidden.
    const int shown = _listWindow->currentTab() == Tabs::Clans ? _clansSource->Count() : _playersSource->Count();
    _listWindow->setEmptyLabel(shown == 0);
    _listWindow->setSearchClanName(_currentSearch.name.value_or(std::string()));
    // A page one entry short of MaxElementsCount ends the paging. An exactly full last page costs
    // one more request, whose count of 0 then ends it.
    _prevBoardNotComplete = count == MaxElementsCount;
    _searchInProgress = false;
}

// A failure also releases a waiting restart through isCurrentAnswer. Otherwise the rows already
// loaded stay, the page number does not advance, and scrolling asks for nothing until a new search
// starts at page 1.
void ClanListPresenter::searchFailed() {
    if (!isCurrentAnswer()) {
        return;
    }
    unsubscribeResults();
    _listWindow->changeLoading(false);
    _prevBoardNotComplete = false;
    _searchInProgress = false;
}

void ClanListPresenter::showSearch(Tabs tab) {
    _searchWindow = _guiManager->loadWindow<ClanSearchWindow>();
    _searchWindow->init(tab);
    List<std::string> flags = _clanModel->clanCountries();
    // "ALL" comes first in the choices, ahead of the model's countries, so that the country filter
    // can be lifted.
    flags.insertAt(0, AllCountries);
    _searchWindow->setFlags(flags);
    _searchWindow->setDefaultValue(_currentSearch);
    _searchWindow->show();
    _searchWindow->onSearchParametersChange += bind(this, &ClanListPresenter::applySearch);
}

void ClanListPresenter::showClan(const std::string& clanId) {
    IoCHelper::instantiate<ClanPresenter>()->showClanLobby(clanId);
}

void ClanListPresenter::playerStatusUpdated(const Payload&) {
    // Acts only between the window's show and hide events, and only once the player belongs to a
    // clan; other status changes leave the search open.
    if (_isShowWindow && ClanGOHelper::isPlayerInClan()) {
        _listWindow->close(true, true);
        IoCHelper::instantiate<ClanPresenter>()->showClan();
    }
}

void ClanListPresenter::onClanInvitesUpdate() {
    // _hasPlayerPage is set by the first accepted player answer, even an empty one, and is not
    // cleared afterwards. During a search the refresh is skipped.
    if (_listWindow && _listWindow->currentTab() == Tabs::Players && _hasPlayerPage && !_searchInProgress) {
        _listWindow->playersView()->updateCurrentItems();
    }
}

// The row that was locked as "asked already" stops waiting; a reason it has no words for is said in a message.
void ClanListPresenter::joinRefused(const std::string& clanId, const std::string& reason) {
    if (_listWindow && !_listWindow->clanView()->joinRefused(clanId, reason)) {
        MessageBoxWindow::showError(JoinRefusedKey);
    }
}

void ClanListPresenter::onClanDestroed() {
    if (_listWindow && _listWindow->currentTab() == Tabs::Clans) {
        // The ladder is reopened by a new presenter, which starts from the stored country and
        // availability; the name filter and the loaded pages are not carried over.
        _listWindow->close(true, true);
        IoCHelper::instantiate<ClanListPresenter>();
    }
}

void ClanListPresenter::unsubscribeResults() {
    // Covers both models whatever the tab, because the tab may have changed since the request was
    // sent.
    _clanModel->onClanLadderReceived -= bind(this, &ClanListPresenter::clanLadderReceived);
    _clanModel->onClanLadderFailed -= bind(this, &ClanListPresenter::searchFailed);
    _playerSearchModel->onSearchComplete -= bind(this, &ClanListPresenter::playerSearchComplete);
    _playerSearchModel->onSearchFailed -= bind(this, &ClanListPresenter::searchFailed);
}

void ClanListPresenter::shutdown() {
    if (_statusListener) {
        _statusListener->Dispose();
        _statusListener = nullptr;
    }
    _clanModel->onClanInvitesUpdate -= bind(this, &ClanListPresenter::onClanInvitesUpdate);
    _clanModel->onClanDestroed -= bind(this, &ClanListPresenter::onClanDestroed);
    _clanModel->onClanJoinRefused -= bind(this, &ClanListPresenter::joinRefused);
    unsubscribeResults();
    // Handlers that can still be called test this reference, so clearing it makes them do nothing.
    _listWindow = nullptr;
}

} // namespace tw
