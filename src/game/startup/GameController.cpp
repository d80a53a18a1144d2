#include "game/startup/GameController.h"

#include "base/Clock.h"
#include "base/Text.h"
#include "engine/scene/Application.h"
#include "engine/scene/Console.h"
#include "game/clan/IClansLibrary.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/lifecycle/IApplicationBehaviour.h"
#include "game/core/log/ILog.h"
#include "game/core/log/LocalOutputLogThread.h"
#include "game/core/resources/IResourceManager.h"
#include "game/core/settings/ISettings.h"
#include "game/core/storage/LocalFaults.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/data/localization/ILocalization.h"
#include "game/data/localization/TimeFormatter.h"
#include "game/data/model/IGameModel.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/schedule/ICooldownsUpdateModel.h"
#include "game/data/settings/IGameSettings.h"
#include "game/data/users/IUsersLibrary.h"
#include "game/devtools/IRemoteState.h"
#include "game/graphics/audio/AudioHelper.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IGameEffects.h"
#include "game/notifications/GUINotificationProcessorInitialization.h"
#include "game/notifications/messages/RebootHintModel.h"
#include "game/platform/reminders/IGameNotifications.h"
#include "game/quest/IQuestController.h"
#include "game/quest/actions/QuestKinds.h"
#include "game/sequences/INodeModelsCacheManager.h"
#include "game/server/IClientWithUI.h"
#include "game/server/IServer.h"
#include "game/server/Quern.h"
#include "game/server/ServerEventsName.h"
#include "game/server/protocol/XPacket.h"
#include "game/startup/SplashScreen.h"
#include "game/startup/StartupRoutine.h"
#include "game/startup/downloads/ResourceDownloader.h"
#include "game/startup/resources/BundlePhase.h"
#include "game/store/offers/OffersWaiter.h"

namespace tw {

class IGUINotificationAggregator;
class IRecompenseAccruer;
class IVIPStatusModel;

namespace {

constexpr char kCheckInternet[] = "message/check_internet";
constexpr char kConnectionErrorText[] = "error/connection_error";
/// A failure to apply an answer this soon after the last one asks the player rather than restarting again.
constexpr int kResyncPauseSeconds = 60;

} // namespace

GameController::GameController() = default;
GameController::~GameController() = default;

void GameController::init() {
    _steadyOnSuspend = _clock->steady();
    // Models hear of server events in the order of their making, and most of them read the merged document.
    _gameModel.instance();
    subscribe();
    _quests->init(IoCHelper::instantiate<QuestActionsFactory>());
    if (const Ptr<LocalSettings> local = _settings->localSettings(); local && local->remoteStateEnabled) {
        connectInspector(local->remoteStateHost);
    }
    AudioHelper::changeMusicVolume(_gameSettings->settings()->music_enabled ? 1 : 0);
    AudioHelper::changeSFXVolume(_gameSettings->settings()->sound_fx_enabled ? 1 : 0);
    initExceptionLogger();
}

/// The inspector is linked into developer builds only; elsewhere its setting is ignored.
void GameController::connectInspector(const std::string& host) {
    if (!TheGame::ioc().isBound<ISmartFactory<IRemoteState>>()) {
        _log->LogFormat(LogTag, "the inspector is not part of this build; its setting is ignored");
        return;
    }
    _remoteState = service<ISmartFactory<IRemoteState>>()->create();
    _remoteState->connect(host);
}

void GameController::subscribe() {
    const auto listen = [this](const char* eventName, auto method) {
        _subscriptions.push_back(_bus->addEventListener(eventName, bindWeak(this, method)));
    };
    listen(ServerEventsName::AuthenticationFailed, &GameController::onAuthenticationFailed);
    listen(ServerEventsName::PacketError, &GameController::onServerError);
    listen(ServerEventsName::ConnectionError, &GameController::onConnectionClosed);
    listen(ServerEventsName::ConnectionClosed, &GameController::onConnectionClosed);
    listen(GlobalEventsName::MissionLoaded, &GameController::showDirectMessages);
    listen(GlobalEventsName::GameStart, &GameController::onGameStarted);
    listen(GlobalEventsName::GameStartError, &GameController::onGameStartedError);

    _application->onQuit += bindWeak(this, &GameController::onApplicationQuitHandler);
    _application->onSuspend += bindWeak(this, &GameController::onApplicationSuspendHandler);
    _application->onResume += bindWeak(this, &GameController::onApplicationResumeHandler);
    _server->connectionStateCallback += bindWeak(this, &GameController::onBadConnectionHandler);
    _server->onRequestGivenUp += bindWeak(this, &GameController::onRequestGivenUp);
    _server->onApplyFailed += bindWeak(this, &GameController::onApplyFailed);
}

std::string GameController::serverConfigurationName() const {
    const std::string& announced = _session.currentServerConfiguration;
    return announced.empty() ? _settings->serverConfigurationName() : announced;
}

bool GameController::isProdServer() const {
    return serverConfigurationName() == "production";
}

bool GameController::isDevServer() const {
    const std::string name = text::toLower(serverConfigurationName());
    return text::contains(name, "dev") || name == "qa";
}

bool GameController::isAutoServer() const {
    return serverConfigurationName() == StartupRoutine::kAutoServer;
}

std::optional<bool> GameController::pushNotificationAvailability() const {
    const Ptr<GameSettingsLocal> local = _gameSettings->settings();
    return local->pushInitialize ? std::optional(local->pushNotifications) : std::nullopt;
}

void GameController::setPushNotificationAvailability(bool available) {
    const Ptr<GameSettingsLocal> local = _gameSettings->settings();
    local->pushInitialize = true;
    local->pushNotifications = available;
    const Ptr<IGameNotifications> notifications = service<IGameNotifications>();
    if (available) {
        notifications->registerNotifications();
    } else {
        notifications->unregister();
        notifications->cancelAllLocalNotifications();
    }
}

bool GameController::isGameOnPause() const {
    return _gui->isGameOnPause();
}

void GameController::quit() {
    Application::quit();
}

void GameController::reset() {
    _isReawakening = false;
    _fatalErrorShown = false;
    _isProductsReceived = false;
    _isGameStarted = false;
    service<LocalFaults>()->clear();
    stopWaitingForConnection();
    _bundlePhase->reset();
    _playerState->setInit(false);
    resetServices();
    if (const Ptr<OffersWaiter> waiter = std::exchange(_offersWaiter, nullptr)) {
        waiter->Dispose();
    }
    TimeFormatter::reset();
}

void GameController::resetServices() {
    service<IUsersLibrary>()->clear();
    service<IClansLibrary>()->clear();
    service<INodeModelsCacheManager>()->clearCache();

    IIoC& ioc = TheGame::ioc();
    ioc.remove<IRecompenseAccruer>();
    GUINotificationProcessorInitialization::Dispose();
    ioc.remove<IGUINotificationAggregator>();
    ioc.remove<IVIPStatusModel>();
    ioc.remove<IRebootHintModel>();

    service<ICooldownsUpdateModel>()->restart();
    _gameModel->restart();
    _quests->shutdown();
    _quests->init(IoCHelper::instantiate<QuestActionsFactory>());
}

void GameController::connect() {
    _isReconnecting = false;
    _homeThread->executeCoroutine(IoCHelper::instantiate<StartupRoutine>(this)->run());
}

void GameController::downloadBundles(const std::string& bundlesPart, Action<> onDone, Action<> onError, bool showFader,
                                     bool removeSplashScreenAfterDownload) {
    const Action<> onLoaded = bind(this, [this, bundlesPart] { _session.currentBundlesPart = bundlesPart; });
    _homeThread->executeCoroutine(
        _bundlePhase->run({bundlesPart, onLoaded, onDone, onError, showFader, removeSplashScreenAfterDownload}));
}

void GameController::showSingleFatalErrorDialog(const List<std::string>& errorTexts, const std::string& reason) {
    // A restart closes the connections itself, which is nothing to tell the player.
    if (_isReconnecting || std::exchange(_fatalErrorShown, true)) {
        return;
    }
    const std::string fallback = errorTexts.empty() ? "unknown" : errorTexts.front();
    const auto restart = [this, why = reason.empty() ? fallback : reason] { restartTheGame(false, why, 0); };
    _homeThread->executeCoroutine(keepFatalErrorShown(explainedLocally(errorTexts), bind(this, restart)));
}

// A change of screen closes the windows of the screen that it leaves, and a feature that fails with the connection
// often goes back a screen: the way back must not go with them, or the game would run on out of step with its server.
Routine GameController::keepFatalErrorShown(List<std::string> errorTexts, Action<> restart) {
    Ref<MessageBoxWindow> dialog = MessageBoxWindow::showError(errorTexts, "message/reconnect_button", restart, true);
    while (_fatalErrorShown && !_isReconnecting) {
        co_await nextFrame;
        if (!dialog && _fatalErrorShown && !_isReconnecting && _gui->currentScreen()) {
            dialog = MessageBoxWindow::showError(errorTexts, "message/reconnect_button", restart, true);
        }
    }
}

// A fault of the device explains a failure better than the network does, and the player can mend it.
List<std::string> GameController::explainedLocally(List<std::string> errorTexts) const {
    const std::optional<LocalFault> fault = service<LocalFaults>()->latest();
    const int hint = errorTexts.indexOf(kCheckInternet);
    if (fault && hint >= 0) {
        _log->LogFormat(LogTag, "The failure is explained by a local fault: {0}", LocalFaults::textKey(*fault));
        errorTexts[hint] = LocalFaults::textKey(*fault);
    }
    return errorTexts;
}

// The server names its error by a word of its own; only a word that the game has a text for may be shown as one, or the
// player would read the raw word in place of an explanation.
std::string GameController::serverErrorText(const std::string& errorType) const {
    std::string key = errorType;
    MessageBoxWindow::tryReplaceWithKnownMessage(key);
    if (!key.empty() && service<ILocalization>()->hasText(key)) {
        return errorType;
    }
    _log->LogFormat(LogTag, "The server's error '{0}' has no text: told as a connection error", errorType);
    return kConnectionErrorText;
}

void GameController::showConnectionLost() {
    showSingleFatalErrorDialog({"error/connection_closed", kCheckInternet});
}

void GameController::onAuthenticationFailed() {
    showSingleFatalErrorDialog({"error/authentication_failed", kCheckInternet});
}

void GameController::onBulkDownloadFailed(const std::string& error) {
    Quern::SendErrorToQuern("ResourceDownload", {"Error", error});
    showSingleFatalErrorDialog({"error/cant_download_resources", kCheckInternet});
}

void GameController::onResourceCheckFailed() {
    Quern::SendErrorToQuern("ResourceDownload", {"Error", "Resource Check Failed"});
    showSingleFatalErrorDialog({"error/resource_check_failed"});
}

void GameController::cleanBundles() {
    _log->Log(LogTag, "Clean cache");
    service<IResourceManager>()->clearCache();
}

void GameController::showSplashScreenWithError() {
    SplashScreen::show();
    onBulkDownloadFailed("Additional download");
}

void GameController::onConnectionClosed() {
    _log->LogFormat(LogTag, "onConnectionClosed with _isReawakening {0}", _isReawakening);
    if (_isReawakening) {
        restartTheGame(true, "connection_closed", 0);
    } else {
        showConnectionLost();
    }
}

// The server's state is no longer known, so the player is offered the way back that a lost connection offers.
void GameController::onRequestGivenUp(ServerType server, const std::string& command) {
    if (server == ServerType::Game) {
        _log->LogFormat(LogTag, "The request '{0}' was given up", command);
        onConnectionClosed();
    }
}

// A half-applied answer leaves the document out of step, and may have left the input blocked for good: the game takes
// the whole document again. Should that fail too, or fail again soon, the player is asked instead, so it cannot loop.
void GameController::onApplyFailed(const std::string& name, const std::string& error) {
    _log->LogErrorFormat(LogTag, "The game is out of step after '{0}' failed ({1}): resynchronising", name, error);
    const TimeSpan now = _clock->steady();
    const bool recently = _resynchronisedAt && now - *_resynchronisedAt < TimeSpan::fromSeconds(kResyncPauseSeconds);
    if (!_isGameStarted || recently) {
        _effects->unblockInputFromAll();
        showSingleFatalErrorDialog({"error/connection_error", kCheckInternet}, "apply_failed");
        return;
    }
    _resynchronisedAt = now;
    _homeThread->execute(bindWeak(this, [this] { restartTheGame(true, "apply_failed", 0); }));
}

void GameController::onServerError(const Payload& parameter) {
    const Ptr<XPacket> packet = parameter.object<XPacket>();
    const std::string name = packet ? packet->name : "";
    if (packet && packet->fatal) {
        showSingleFatalErrorDialog({serverErrorText(name)}, name);
    } else {
        _log->LogErrorFormat(LogTag, "non fatal server error occured '{0}'", name);
    }
}

void GameController::onBadConnectionHandler(bool goodConnection, const std::string& sender) {
    if (!SplashScreen::current() && !_clientWithUI->pendingOperation()) {
        _effects->badConnection(!goodConnection, sender);
    }
}

// There is no editor to run the game inside, so the engine always runs it; a second call keeps the first writer.
void GameController::initExceptionLogger() {
    if (_exceptionLogger) {
        return;
    }
    const auto writer = make<LocalOutputLogThread>(_log.instance(), _clock.instance());
    if (!writer->startLogging()) {
        return;
    }
    _exceptionLogger = writer;
    const auto logMessageReceived = [log = writer.get()](const ConsoleMessage& message) {
        if (message.kind == ConsoleMessage::Kind::Exception) {
            // The engine's messages carry no stack trace: the text is all there is.
            log->addLogItem(message.text, {}, LocalOutputLogThread::LogType::Exception);
        }
    };
    Console::onMessage() += bindWeak(writer, logMessageReceived);
}

void GameController::shutdownExceptionLogger() {
    if (const Ptr<LocalOutputLogThread> writer = std::exchange(_exceptionLogger, nullptr)) {
        Console::onMessage().removeAll(writer.get());
        writer->stopLogging();
    }
}

} // namespace tw
