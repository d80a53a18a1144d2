// Suspend, resume, restart and quit.
#include "base/Clock.h"
#include "engine/device/services/OutsideServices.h"
#include "engine/scene/Component.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/lifecycle/IApplicationBehaviour.h"
#include "game/core/log/ILog.h"
#include "game/core/log/LocalOutputLogThread.h"
#include "game/core/scene/SceneObjects.h"
#include "game/data/model/IGameModel.h"
#include "game/devtools/IRemoteState.h"
#include "game/gui/controls/topbar/StatsPanel.h"
#include "game/gui/core/IGameEffects.h"
#include "game/gui/core/IScreenManager.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/platform/stat/IStat.h"
#include "game/quest/IQuestController.h"
#include "game/server/IClientWithUI.h"
#include "game/server/IServer.h"
#include "game/server/ServerEventsName.h"
#include "game/server/requests/GameRequests.h"
#include "game/startup/GameController.h"
#include "game/startup/downloads/ResourceDownloader.h"
#include "game/startup/resources/BundlePhase.h"

#include <algorithm>

namespace tw {
namespace {

/// The restarts that the player asks for: a change of language or of graphics quality, another account. They are the
/// game's ordinary course, not an error; every other reason tells of something that failed on the way.
constexpr std::string_view kRestartsAskedFor[] = {"save_settings", "User changed", "change_account"};

// The match is exact and case-sensitive, so a new reason for a restart that the player asks for
// must be added to the list word for word, or restartTheGame logs it as an error.
bool isAskedFor(std::string_view reason) {
    return std::find(std::begin(kRestartsAskedFor), std::end(kRestartsAskedFor), reason) != std::end(kRestartsAskedFor);
}

} // namespace

void GameController::onApplicationSuspendHandler() {
    _log->Log(LogTag, "onApplicationSuspendHandler");
    // Measured on the steady clock: a change of the calendar meanwhile is no time spent away.
    _steadyOnSuspend = _clock->steady();
    _log->LogFormat(LogTag, "Suspend time: {0}", _clock->localNow().toString("HH:mm:ss"));
    _isReawakening = true;
    // A mobile system may end a suspended process without any quit event, so the logger is flushed
    // now and not left until shutdown.
    if (_exceptionLogger) {
        _exceptionLogger->flush();
    }
}

// An absence of exactly 120 seconds still tries to restore the connection; 130.7 seconds restarts
// the game and reports 130, as the cast drops the fraction. While resources are being prepared an
// inactive main server is no reason to restart, otherwise a short absence during the download
// would throw the player back to the start.
void GameController::onApplicationResumeHandler() {
    _log->Log(LogTag, "onApplicationResumeHandler");
    const double seconds = (_clock->steady() - _steadyOnSuspend).totalSeconds();
    if (seconds > TimeoutTime) {
        _log->LogFormat(LogTag, "Suspend time: {0}s", seconds);
        restartTheGame(true, "after_resume", static_cast<int>(seconds));
    } else if (_server->isMainServerActive() || _preparingResources) {
        restoreConnectionAfterResume(seconds);
    } else {
        restartTheGame(true, "after_resume_server_not_active", 0);
    }
}

// Two things can confirm the connection: the ConnectionRestored event and, if the main server is
// active, the answer to a ping. The old wait is dropped first, so a second absence before the
// confirmation does not leave two listeners.
void GameController::restoreConnectionAfterResume(double suspendedSeconds) {
    stopWaitingForConnection();
    const auto onRestored = [this](const Payload& server) { onConnectionRestored(server.as<ServerType>()); };
    _connectionWait = _bus->addEventListener(ServerEventsName::ConnectionRestored, bindWeak(this, onRestored));
    if (_server->isMainServerActive()) {
        const auto onAnswer = [this](const std::string&, const Json&) { onConnectionRestored(ServerType::Game); };
        const auto onError = [this](const std::string&) { onConnectionClosed(); };
        _clientWithUI->sendWithUIBlock(SMPing(), bind(this, onAnswer), bind(this, onError));
    }
    // Raised on the way back, not on suspension, and with TimeoutTime seconds at most, since
    // longer absences have already led to a restart.
    _bus->executeEvent(GlobalEventsName::SuspendApplication, suspendedSeconds);
}

// May run twice for one resume: stopWaitingForConnection drops the listener but not the ping,
// whose answer can still follow the event. Whatever is added here must bear repeating.
void GameController::onConnectionRestored(ServerType serverType) {
    if (serverType != ServerType::Game) {
        return;
    }
    _log->Log(LogTag, "onConnectionRestored");
    _isReawakening = false;
    _effects->unblockInput();
    stopWaitingForConnection();
    _bundlePhase->removeSplashScreen();
}

void GameController::stopWaitingForConnection() {
    // The field is emptied before Dispose, so a nested call finds nothing to dispose of. The local
    // pointer holds the subscription meanwhile, which matters when its own handler has led here.
    if (const Ptr<IDisposable> subscription = std::exchange(_connectionWait, nullptr)) {
        subscription->Dispose();
    }
}

// The first restart wins: until the flag is cleared, later calls return without a log line or a
// statistics event, whatever their reason. As the flag is set before the server is closed, a
// restart asked for in response to that close is dropped too.
void GameController::restartTheGame(bool isHardReconnect, const std::string& reason, int suspendTime) {
    if (std::exchange(_isReconnecting, true)) {
        return;
    }
    // "reasone" is the statistics event's own field name (see sendReconnect); the log line spells it the same, so that
    // one search finds both.
    _log->LogFormat(isAskedFor(reason) ? LogLevels::Info : LogLevels::Error, LogTag, "Restarting by reasone: {0}",
                    reason);
    sendReconnect(isHardReconnect, reason, suspendTime);
    if (const Ref<StatsPanel> topBar = SceneObjects::StatsPanel::instance()) {
        topBar->object()->setActive(false);
    }
    _server->close();
    _screens->setScreen(BootstrapScreen);
}

// The suspend time goes out as an unsigned field, so callers must pass zero or more.
void GameController::sendReconnect(bool isHardReconnect, const std::string& reason, int suspendTime) const {
    const List<EventField> fields{{"is_hard_reconnect", EventFieldType::ui8, isHardReconnect ? 1 : 0},
                                  {"reasone", EventFieldType::pd, reason},
                                  {"suspend_time", EventFieldType::ui64, suspendTime}};
    service<IStat>()->sendEvent({StatEventType::client_reconnect, fields}, {FieldGroups::Global});
}

void GameController::onApplicationQuitHandler() {
    _log->Log(LogTag, "Application quit.");
    // Writes to the log itself, so the log is shut down only afterwards.
    shutdown();
    _log->shutdown();
    _server->shutdown();
    service<ISupportDesk>()->onApplicationQuit();
}

void GameController::shutdown() {
    _log->Log(LogTag, "Shutdown.");
    // Listeners go before the model and the downloader are disposed of, so that no event reaches
    // the controller halfway through.
    for (const Ptr<IDisposable>& subscription : std::exchange(_subscriptions, {})) {
        subscription->Dispose();
    }
    stopWaitingForConnection();
    // These handlers are registered under the controller's pointer and not kept in the
    // subscription list, so each needs its own removal.
    _application->onQuit.removeAll(this);
    _application->onSuspend.removeAll(this);
    _application->onResume.removeAll(this);
    _server->connectionStateCallback.removeAll(this);

    _quests->shutdown();
    _gameModel->Dispose();
    _resourceDownloader->Dispose();
    if (_remoteState) {
        _remoteState->shutdown();
    }
    shutdownExceptionLogger();
}

} // namespace tw
