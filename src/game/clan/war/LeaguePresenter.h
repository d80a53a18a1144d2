#pragma once

#include "base/List.h"
#include "base/Object.h"
#include "game/core/ioc/TheGame.h"

namespace tw {

class IClanLogModel;
class IGUIManager;
class IGUINotificationAggregator;
class ILeagueModel;
class IScheduler;
class ISchedulerTask;
class IServerTime;
class LeagueWindow;
class SeasonEndWindow;
struct GOClanMeta;

/// Drives the clan's league window: the season's reward first when one is due, then the ribbon, the season's timer
/// and the division with its zones; it refreshes on a change of the division, the clan's log or an attack cooldown,
/// and declares war on a clan of the division once the leader confirms. The window's handlers own it.
class LeaguePresenter : public virtual Object {
public:
    static constexpr char PromoteSeparator[] = "clans/league/list/promote";
    static constexpr char PreseasonSeparator[] = "clans/league/list/preseason";
    static constexpr char StaySeparator[] = "clans/league/list/stay";
    static constexpr char DemoteSeparator[] = "clans/league/list/demote";

    /// Opens the window at once.
    LeaguePresenter(Ptr<IGUIManager> guiManager, Ptr<ILeagueModel> leagueModel, Ptr<IClanLogModel> logModel);

    /// The division's rows with the zones' separators put in.
    static List<Ptr<GOClanMeta>> withSeparators(List<Ptr<GOClanMeta>> clans, const ILeagueModel& league);

private:
    void showLeague();
    void seasonEnd();
    bool checkWinMsgWindow(Action<> onClose);
    void updDivisionInfo();
    void checkSeasonWarnings();
    bool checkSeasonWarning(const std::string& date, bool& shown, const std::string& descriptionLocale);
    void updateClanList(const List<Ptr<GOClanMeta>>& clans);
    void scheduleUpdateTask(const List<Ptr<GOClanMeta>>& clans);
    void updateLeagueInfo();
    void updateLogInfo();
    void clearParamsUpdate();
    void refreshIfBothChanged();
    void clanWarStart(const Ptr<GOClanMeta>& clanData);
    void checkClanAndQuit();
    void shutdown();
    /// Shared by all presenters, so that an error shows once, even after the window has closed.
    static void warInitError();

    Ptr<IGUIManager> _guiManager;
    Ptr<ILeagueModel> _leagueModel;
    Ptr<IClanLogModel> _logModel;
    LazyInjection<IServerTime> _serverTime;
    LazyInjection<IGUINotificationAggregator> _notifications;
    LazyInjection<IScheduler> _scheduler;

    Ref<LeagueWindow> _leagueWindow;
    List<Ptr<GOClanMeta>> _clanList;
    bool _isInitUpdate = true;
    bool _divisionUpdate = true;
    bool _logUpdate = true;
    Ptr<ISchedulerTask> _updateTask;
};

} // namespace tw
