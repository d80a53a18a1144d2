#include "game/notifications/messages/RebootHintModel.h"

#include "engine/ui/Canvas.h"
#include "game/battle/scene/IBattleScreen.h"
#include "game/core/json/ObjectUtils.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerRecords.h"
#include "game/data/watcher/GameModeWatcherInstance.h"
#include "game/gui/controls/timers/TimerHint.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/server/IServerTime.h"

namespace tw {

/// Shows the countdown at each change of screen: small in a battle, and elsewhere a few times in the middle.
class RebootHintWaiter final : public GameModeWatcherInstance {
public:
    RebootHintWaiter(const Ptr<IGameModeWatcher>& watcher, Ptr<IGUIManager> guiManager, Ptr<IGUILoader> guiLoader,
                     IRebootHintModel* model)
        : GameModeWatcherInstance(watcher),
          _guiManager(std::move(guiManager)),
          _guiLoader(std::move(guiLoader)),
          _rebootHintModel(model) {
        // The model is known from the start, so it comes with the constructor; its first restart time, raised right
        // after, runs the enrolment, and every later one enrols the waiter again if it has left.
        _rebootHintModel->onRebootTimeUpdated += bindWeak(this, &GameModeWatcherInstance::init);
    }

    /// A negative order does not hold back the other waiters.
    Order order() const override { return Order::Ignore; }

    void Dispose() override {
        if (_rebootHintModel) {
            _rebootHintModel->onRebootTimeUpdated.removeAll(this);
        }
        GameModeWatcherInstance::Dispose();
    }

private:
    static constexpr int ShowTimes = 3;

    bool needUpdates() override {
        if (_rebootHintModel && _rebootHintModel->secondsTillReboot() > 0) {
            return true;
        }
        if (_rebootHint && _rebootHint->isReconnect()) {
            SceneUtils::disableDestroyAndReset(_rebootHint);
        }
        return false;
    }

    bool momentCame() override {
        const Ref<IGUIScreen> previous = std::exchange(_lastRebootDisplayedScreen, _guiManager->currentScreen());
        return _lastRebootDisplayedScreen && _lastRebootDisplayedScreen != previous;
    }

    void onMomentCame() override {
        findHint();
        const auto seconds = static_cast<int>(_rebootHintModel->secondsTillReboot());
        if (_guiManager->currentScreen().as<IBattleScreen>()) {
            if (TimerHint::canBeShown(seconds, TimerHint::Reconnect)) {
                _rebootHint->show(TimerHint::Position::Top, seconds, TimerHint::Reconnect);
            }
        } else if (_rebootHintModel->timesShown < ShowTimes) {
            _rebootHint->show(TimerHint::Position::Center, seconds, TimerHint::Reconnect);
            ++_rebootHintModel->timesShown;
        } else if (_rebootHint->isReconnect()) {
            _rebootHint->hide();
        }
    }

    void findHint() {
        if (!_rebootHint) {
            _rebootHint = TimerHint::getInstance();
        }
        if (!_rebootHint) {
            _rebootHint = _guiLoader->loadWidget<TimerHint>(GUICanvasGlobalContainer::toppingContainer());
        }
    }

    Ptr<IGUIManager> _guiManager;
    Ptr<IGUILoader> _guiLoader;
    Weak<IRebootHintModel> _rebootHintModel;
    Ref<TimerHint> _rebootHint;
    Ref<IGUIScreen> _lastRebootDisplayedScreen;
};

RebootHintModel::RebootHintModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState,
                                 Ptr<IServerTime> serverTime)
    : ServerModel(std::move(log), std::move(server), true),
      _playerState(std::move(playerState)),
      _serverTime(std::move(serverTime)) {
    stateChangeTrack("service_options", bindWeak(this, &RebootHintModel::serviceOptionsChanged));
    serviceOptionsChanged({}, _playerState->stateRaw()["service_options"]);
}

std::int64_t RebootHintModel::secondsTillReboot() const {
    const Ptr<ServiceOptions> options = _playerState->state()->service_options;
    return options ? options->reboot_at - _serverTime->nowTimestamp() : -1;
}

void RebootHintModel::serviceOptionsChanged(const std::string&, const Json& message) {
    if (ObjectUtils::firstByPath(message, "reboot_at").isNull()) {
        return;
    }
    if (secondsTillReboot() <= 0) {
        withdrawHint();
        return;
    }
    if (!_waiter || _waiter->disposed()) {
        _waiter = IoCHelper::instantiate<RebootHintWaiter>(static_cast<IRebootHintModel*>(this));
    }
    onRebootTimeUpdated();
}

// The server takes back a restart that it had announced by a time that has passed, often 0. The waiter would only
// hide the countdown at its next look, at a change of screen, and the banner would go on telling of the restart.
void RebootHintModel::withdrawHint() {
    if (const Ref<TimerHint> hint = TimerHint::getInstance(); hint && hint->isReconnect()) {
        hint->hide();
    }
}

} // namespace tw
