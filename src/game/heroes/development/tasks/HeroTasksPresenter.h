#pragma once

#include "base/Object.h"
#include "game/battle/entry/prepare/BattlePrepareWindow.h"

namespace tw {

class HeroTaskItem;
class HeroTaskPrepareWindow;
class HeroTasksListWindow;
class IBattlePrepareModel;
class IGameEffects;
class IGUIManager;
class IHeroTasksModel;
class ILog;
class IScheduler;
class ISchedulerTask;
class IServerTime;
struct HeroTaskData;
struct HeroTaskWrapper;
struct PlayerHero;
template <class T>
class ISmartFactory;

/// The heroes' tasks: the list of them, the preparation of one, and the requests to start, hurry and claim them. Open
/// tasks leave the list shortly before their offer ends. It lives as long as its list window. It talks to its two
/// windows directly, with no interface between: they are the only views it ever has.
class HeroTasksPresenter : public virtual Object {
public:
    static constexpr char LogTag[] = "HeroTasksPresenter";
    /// Open tasks are withdrawn this long before they end.
    static constexpr std::int64_t WithdrawalLeadSeconds = 300;

    HeroTasksPresenter(Ptr<ILog> log, Ptr<IScheduler> scheduler, Ptr<IGUIManager> guiManager,
                       Ptr<IServerTime> serverTime, Ptr<IHeroTasksModel> model, Ptr<IGameEffects> gameEffects,
                       Ptr<ISmartFactory<IBattlePrepareModel>> prepareModelFactory);

    /// Opens and shows the list.
    void open();

    /// Whether that tab of the preparation window offers the hero for the task.
    static bool meetsTabAndRequirement(BattlePrepareWindow::Tabs tab, const Ptr<PlayerHero>& hero,
                                       const HeroTaskData& task);

private:
    void onHeroTasksChanged();
    void scheduleWithdrawals(const List<Ptr<HeroTaskWrapper>>& tasks);
    void cancelWithdrawals();
    void removeTask(const Ptr<HeroTaskWrapper>& wrapper);
    void showPrepare(const Ref<HeroTaskItem>& taskItem);
    void start();
    void claim(const Ref<HeroTaskItem>& taskItem);
    void skip(const Ref<HeroTaskItem>& taskItem);
    void closePrepare();
    void dispose();

    Ptr<ILog> _log;
    Ptr<IScheduler> _scheduler;
    Ptr<IGUIManager> _guiManager;
    Ptr<IServerTime> _serverTime;
    Ptr<IHeroTasksModel> _model;
    Ptr<IGameEffects> _gameEffects;
    Ptr<ISmartFactory<IBattlePrepareModel>> _prepareModelFactory;

    Ref<HeroTasksListWindow> _view;
    Ref<HeroTaskPrepareWindow> _prepareView;
    Ptr<IBattlePrepareModel> _prepareModel;
    List<Ptr<ISchedulerTask>> _preliminaryEndTasks;
    bool _disposed = false;
};

} // namespace tw
