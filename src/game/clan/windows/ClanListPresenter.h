#pragma once

#include "game/clan/widgets/SearchDataSource.h"
#include "game/clan/windows/search/ClanListWindow.h"
#include "game/clan/windows/search/SearchParameters.h"
#include "game/core/ioc/TheGame.h"

namespace tw {

class ClanSearchWindow;
class IClanModel;
class IDisposable;
class IEventDispatcher;
class IGameModel;
class IGUIManager;
class IPlayersSearchModel;
class Payload;
struct GOClanMeta;
struct GOUserInfoWrapper;

/// Opens the lists of clans and of players, searches them a page at a time, and joins or invites from their rows.
/// A new search while another is under way drops the earlier one's answer, and every search ends, answered or not.
class ClanListPresenter : public virtual Object {
public:
    using Tabs = ClanListWindow::Tabs;

    static constexpr char LastLadderRegionFileName[] = "last_ladder_region";
    /// A page of so many may have another after it.
    static constexpr int MaxElementsCount = 50;

    ClanListPresenter(Ptr<IClanModel> clanModel, Ptr<IGUIManager> guiManager, Ptr<IEventDispatcher> eventDispatcher,
                      Ptr<IGameModel> gameModel, Ptr<IPlayersSearchModel> playerSearchModel);

    const Ref<ClanListWindow>& window() const { return _listWindow; }
    bool isSearching() const { return _searchInProgress; }

private:
    SearchParameters getDefaultSearch();
    void showClanLadder();
    void showSearch(Tabs tab);
    void applySearch(const SearchParameters& parameters);
    void updateNameSearch(const std::string& name);
    void onTabChangedEvent(Tabs tab);
    void restartSearch();
    void getBoard(int page);
    void getNextBoard();
    void clanLadderReceived(const List<Ptr<GOClanMeta>>& list);
    void playerSearchComplete(const List<Ptr<GOUserInfoWrapper>>& list);
    /// Whether the answer is that of the latest filters; an earlier one is dropped, and the search sent anew.
    bool isCurrentAnswer();
    void pageReceived(int count);
    void searchFailed();
    void showClan(const std::string& clanId);
    void playerStatusUpdated(const Payload&);
    void onClanInvitesUpdate();
    void onClanDestroed();
    void joinRefused(const std::string& clanId, const std::string& reason);
    void unsubscribeResults();
    void shutdown();

    Ptr<IClanModel> _clanModel;
    Ptr<IGUIManager> _guiManager;
    Ptr<IEventDispatcher> _eventDispatcher;
    Ptr<IGameModel> _gameModel;
    Ptr<IPlayersSearchModel> _playerSearchModel;
    Ptr<SearchDataSource<Ptr<GOClanMeta>>> _clansSource;
    Ptr<SearchDataSource<Ptr<GOUserInfoWrapper>>> _playersSource;
    Ref<ClanListWindow> _listWindow;
    Ref<ClanSearchWindow> _searchWindow;
    Ptr<IDisposable> _statusListener;
    SearchParameters _currentSearch;
    bool _isShowWindow = false;
    bool _searchInProgress = false;
    int _currentSearchPage = 1;
    bool _prevBoardNotComplete = false;
    bool _hasPlayerPage = false;
    /// The filters changed while a page was on its way: that page is dropped, and the search starts again.
    bool _restartWanted = false;
};

} // namespace tw
