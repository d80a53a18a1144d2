#pragma once

#include "base/List.h"
#include "game/core/ioc/TheGame.h"

namespace tw {

class ClanWindow;
class IClanModel;
class IClanWarModel;
class IClansLibrary;
class IDisposable;
class IEventDispatcher;
class IGUIManager;
class ILeagueModel;
class IPlayerState;
class Payload;
struct GOClan;
struct GOClanCandidates;
struct GOClanInfo;

/// Opens the clan window on one clan, fills its tabs, keeps them current, and carries out what the rows ask for:
/// kick, leave, promote, reduce, hand over the lead, accept or reject a request, invite a candidate. Every change goes
/// through the clan model, and the window follows the document.
class ClanPresenter : public virtual Object {
public:
    ClanPresenter(Ptr<IClanModel> clanModel, Ptr<IClanWarModel> clanWarModel, Ptr<ILeagueModel> leagueModel,
                  Ptr<IGUIManager> guiManager);

    /// The player's own clan.
    void showClan();
    void showClanLobby(const std::string& clanId);

    const Ref<ClanWindow>& window() const { return _clanWindow; }

private:
    enum class Tab { Members, Request, Candidates, Activity, Stash };

    void clanDataLobbyReceived(const Ptr<GOClanInfo>& clan);
    void subscribe();
    void reloadDataTab(int index);
    void loadMembers();
    void membersLoaded();
    void loadRequests();
    void requestsLoaded();
    void loadCandidates(bool always);
    void candidatesArrived();
    void candidatesLoaded();
    void loadActivity();
    void activityArrived(const Payload& clan);

    void deleteClanMember(const std::string& userId);
    void changeRank(const std::string& userId, int currentRank, bool isUp);
    void requestStatusChange(const std::string& requestId, bool isAccept);
    void inviteUser(const std::string& userId);
    void inviteAnswered(const std::string& userId);
    void inviteRefused(const std::string& userId);
    void actionRefused(const std::string& command);
    void openClanSettings();
    void showClanLog();

    void refreshData(const Ptr<GOClan>& clan);
    void refresMembers();
    void playerClanReceived(const Ptr<GOClanInfo>& clan);
    void activateRequestView();
    void reloadTabOnChangeWar(const Payload&);
    void checkClanAndQuit();
    void setLoading(bool active);
    bool isShownClanMine() const;
    List<std::string> memberIds() const;

    void clanInfoUnsubscribe();
    void shutdown();

    Ptr<IClanModel> _clanModel;
    Ptr<IClanWarModel> _clanWarModel;
    Ptr<ILeagueModel> _leagueModel;
    Ptr<IGUIManager> _guiManager;
    LazyInjection<IPlayerState> _playerState;
    LazyInjection<IEventDispatcher> _eventDispatcher;
    LazyInjection<IClansLibrary> _clansLibrary;

    Ref<ClanWindow> _clanWindow;
    Tab _selectedTab = Tab::Members;
    std::string _clanId;
    bool isMyClan = false;
    Ptr<GOClanInfo> _lobbyInfo;
    List<Ptr<GOClanCandidates>> _currentCandidates;
    std::string _newLeadUserId;
    List<Ptr<IDisposable>> _busListeners;
    Ptr<IDisposable> _activityListener;
};

} // namespace tw
