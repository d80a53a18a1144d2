#pragma once

#include "base/List.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/libraries/ISimpleLibrary.h"

namespace tw {

class IDisposable;
class IGUIManager;
class IGUINotificationAggregator;
class IHeroCollectionModel;
class IPlayerState;
class ISchedulerTask;
class IServerTime;
class ITournamentModel;
class IScheduler;
class TournamentInfoWindow;
class TournamentPreviewWindow;
struct RecompenseHelper;
struct TournamentTemplate;
struct TournamentWrapper;

/// Opens the tournament that matters most to the player (one to claim, else the one running, else one to enter) in
/// its preview or its standings, switches between the two as the tournament moves on, and enters, claims and attacks.
/// Nobody keeps it: its windows' and the model's bindings hold it until its window closes.
class TournamentPresenter : public virtual Object {
public:
    /// An available tournament cannot be entered in its last five minutes.
    static constexpr int PreliminaryEndSeconds = 300;

    TournamentPresenter(Ptr<IServerTime> serverTime, Ptr<IGUIManager> guiManager, Ptr<IPlayerState> playerState,
                        Ptr<ITournamentModel> model);

    /// Opens the window, or says that there is no tournament.
    void start();

    const Ptr<TournamentWrapper>& current() const { return _current; }

private:
    Ptr<TournamentWrapper> getCurrentTournament() const;
    Ptr<TournamentWrapper> findTournament(int status) const;
    void update();
    void updateWindows(bool showTarget);
    /// The preview of the tournament, whose entry waits for the level that it asks.
    void showPreview(const Ptr<TournamentWrapper>& wrapper);
    void loadPreview();
    void loadInfo();
    void setPreliminaryEnd();
    /// A level gained under the preview may be the one that its entry waits for.
    void levelUp();
    void enter(const std::string& id);
    void enterRefused(const std::string& error);
    void claim(const std::string& id);
    void claimed(const Ptr<RecompenseHelper>& reward);
    void attack(const std::string& userId);
    void saveUserPlace();
    void shutdown();

    Ptr<IServerTime> _serverTime;
    Ptr<IGUIManager> _guiManager;
    Ptr<IPlayerState> _playerState;
    Ptr<ITournamentModel> _model;
    LazyInjection<ISimpleLibrary<TournamentTemplate>> _tournaments;
    LazyInjection<IScheduler> _scheduler;
    LazyInjection<IHeroCollectionModel> _heroCollection;
    LazyInjection<IGUINotificationAggregator> _notifications;

    Ref<TournamentPreviewWindow> _preview;
    Ref<TournamentInfoWindow> _info;
    Ptr<TournamentWrapper> _current;
    Ptr<ISchedulerTask> _preliminaryEnd;
    Ptr<IDisposable> _levelUps;
    bool _shutDown = false;
};

} // namespace tw
