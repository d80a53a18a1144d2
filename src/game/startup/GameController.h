#pragma once

#include "base/DateTime.h"
#include "base/OrderedMap.h"
#include "base/Routine.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/lifecycle/IGameController.h"
#include "game/server/ServerType.h"

#include <optional>

namespace tw {

class BundlePhase;
class IApplicationBehaviour;
class IClientWithUI;
class IClock;
class IEventDispatcher;
class IGameEffects;
class IGameModel;
class IGameSettings;
class IGUIManager;
class IHomeThreadHelper;
class ILog;
class IPlayerState;
class IQuestController;
class IRemoteState;
class IResourceDownloader;
class IScreenManager;
class IServer;
class ISettings;
class LocalOutputLogThread;
class OffersWaiter;
class Payload;

/// One lives for the whole process. A run of the game goes: `Bootstrap` resets and connects; `StartupRoutine` signs in
/// and downloads; the game server's start message opens the first region; a restart leads back to `Bootstrap`.
class GameController : public IGameController {
public:
    static constexpr char LogTag[] = "GameController";
    static constexpr char BootstrapScreen[] = "bootstrap";
    /// A suspension of more seconds than these restarts the game.
    static constexpr int TimeoutTime = 120;
    static constexpr char IntroQuestName[] = "quest_tutorial_intro_battle";

    /// What start-up learns about the player and the back end.
    struct Session {
        std::string currentServerConfiguration;
        std::string userId;
        std::string version;
        int sessionNumber = 0;
        std::int64_t regDate = 0;
        std::int64_t nowDate = 0;
        std::string currentBundlesPart;
        std::string userCountry;
        int paidType = 0;
        bool subscriptionAvailable = false;
        bool useOndrelHelp = false;
        /// The web login went out with the games sign-in, so there is no other account to offer.
        bool isSocialAuthentificated = false;
    };

    GameController();
    ~GameController() override;

    /// The start-up hook: until then the controller listens to nothing.
    void init();

    std::string serverConfigurationName() const override;
    bool isProdServer() const override;
    bool isDevServer() const override;
    bool isAutoServer() const override;
    std::optional<bool> pushNotificationAvailability() const override;
    void setPushNotificationAvailability(bool available) override;

    std::string userId() const override { return _session.userId; }
    std::string version() const override { return _session.version; }
    int sessionNumber() const override { return _session.sessionNumber; }
    std::int64_t regDate() const override { return _session.regDate; }
    std::int64_t nowDate() const override { return _session.nowDate; }
    std::string currentBundlesPart() const override { return _session.currentBundlesPart; }
    std::string userCountry() const override { return _session.userCountry; }
    int paidType() const override { return _session.paidType; }
    bool subscriptionAvailable() const override { return _session.subscriptionAvailable; }
    bool useOndrelHelp() const override { return _session.useOndrelHelp; }

    void startRegion(const std::string& regionMissionId) override;
    void downloadBundles(const std::string& bundlesPart, Action<> onDone, Action<> onError, bool showFader,
                         bool removeSplashScreenAfterDownload) override;
    void showSplashScreenWithError() override;
    void reset() override;
    void connect() override;
    void restartTheGame(bool isHardReconnect, const std::string& reason, int suspendTime) override;
    void shutdown() override;
    bool isGameOnPause() const override;
    void quit() override;

    // For the start-up routine.
    Session& session() { return _session; }
    void setPreparingResources(bool preparing) { _preparingResources = preparing; }
    /// Only the first of a run is shown. Its button restarts the game. Every fatal report goes through here: the
    /// phone's reconnect message has no entry of its own, as nothing raises it.
    void showSingleFatalErrorDialog(const List<std::string>& errorTexts, const std::string& reason = {});
    void showConnectionLost();
    void onAuthenticationFailed();
    void onBulkDownloadFailed(const std::string& error);
    /// Game data that came down whole but cannot be played: the event log hears of it, and the player is offered a
    /// new start, which downloads it again.
    void onResourceCheckFailed();
    /// The products named, each marked true for a subscription; without any, every product of the store's file.
    void receiveStoreProducts(std::optional<StringMap<bool>> concreteProducts = std::nullopt);
    /// Empties the engine's cache of downloaded bundles; what is loaded stays loaded.
    void cleanBundles();

private:
    // GameController.cpp
    void subscribe();
    void connectInspector(const std::string& host);
    void resetServices();
    void onConnectionClosed();
    List<std::string> explainedLocally(List<std::string> errorTexts) const;
    std::string serverErrorText(const std::string& errorType) const;
    void onRequestGivenUp(ServerType server, const std::string& command);
    void onApplyFailed(const std::string& name, const std::string& error);
    void onServerError(const Payload& parameter);
    void onBadConnectionHandler(bool goodConnection, const std::string& sender);
    void initExceptionLogger();
    void shutdownExceptionLogger();

    // GameControllerGameStart.cpp
    void onGameStarted();
    void onGameStartedError(const Payload& parameter);
    Routine startGame();
    void copyProfileSettings();
    void openFirstRegion();
    void OnPurchaseProductsUpdated();
    void triggerUnfinishedTransactions();
    void showDirectMessages();
    bool shouldCheckAccount() const;
    Routine checkAccountIdAndShowMessage();
    Routine keepFatalErrorShown(List<std::string> errorTexts, Action<> restart);

    // GameControllerLifecycle.cpp
    void onApplicationSuspendHandler();
    void onApplicationResumeHandler();
    void onApplicationQuitHandler();
    void restoreConnectionAfterResume(double suspendedSeconds);
    void onConnectionRestored(ServerType serverType);
    void stopWaitingForConnection();
    void sendReconnect(bool isHardReconnect, const std::string& reason, int suspendTime) const;

    // Many services ask for the controller when they are built, so it takes none before it needs it.
    LazyInjection<IEventDispatcher> _bus;
    LazyInjection<ILog> _log;
    LazyInjection<IClock> _clock;
    LazyInjection<IGameModel> _gameModel;
    LazyInjection<IServer> _server;
    LazyInjection<IPlayerState> _playerState;
    LazyInjection<ISettings> _settings;
    LazyInjection<IGameSettings> _gameSettings;
    LazyInjection<IHomeThreadHelper> _homeThread;
    LazyInjection<IApplicationBehaviour> _application;
    LazyInjection<IResourceDownloader> _resourceDownloader;
    LazyInjection<IScreenManager> _screens;
    LazyInjection<IGUIManager> _gui;
    LazyInjection<IGameEffects> _effects;
    LazyInjection<IClientWithUI> _clientWithUI;
    LazyInjection<IQuestController> _quests;
    LazyInjection<BundlePhase> _bundlePhase;

    Session _session;
    List<Ptr<IDisposable>> _subscriptions;
    Ptr<IDisposable> _connectionWait;
    Ptr<IRemoteState> _remoteState;
    Ptr<LocalOutputLogThread> _exceptionLogger;
    Ptr<OffersWaiter> _offersWaiter;
    /// The time of the last suspend, or of the making until then; steady, so a change of the device's clock while
    /// away does not count as time away.
    TimeSpan _steadyOnSuspend;

    bool _preparingResources = false;
    bool _fatalErrorShown = false;
    /// From a suspension until the game connection is confirmed.
    bool _isReawakening = false;
    /// From a restart until the next `connect`.
    bool _isReconnecting = false;
    bool _isGameStarted = false;
    /// When a failure to apply an answer last restarted the game.
    std::optional<TimeSpan> _resynchronisedAt;
    bool _isProductsReceived = false;
    /// The player has chosen the account of the games sign-in.
    bool _isSocialReauth = false;
};

} // namespace tw
