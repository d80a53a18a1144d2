#include "game/battle/entry/mediators/GUITimerBattleMediator.h"

#include "base/Fields.h"
#include "base/Numbers.h"
#include "engine/ui/Canvas.h"
#include "game/battle/engine/controller/IBattleController.h"
#include "game/battle/engine/model/BattleFlowParameters.h"
#include "game/battle/entry/prepare/BattlePreparePresenter.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/gui/controls/timers/TimerHint.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/SimpleWarningWindow.h"
#include "game/gui/core/loader/GUICanvasGlobalContainer.h"
#include "game/platform/PhoneUtility.h"
#include "game/server/IServerTime.h"

namespace tw {

int GUITimerBattleMediator::getTimeLeftForServerTime(std::int64_t serverEndTime) {
    return saturateToInt(static_cast<double>(serverEndTime - service<IServerTime>()->nowTimestamp()));
}

// An end a year or more away stands for an event without one, whose hint shows from the start.
std::optional<int> GUITimerBattleMediator::timerHintDelay(int secondsLeft) {
    constexpr int kYearSeconds = 365 * 24 * 60 * 60;
    if (secondsLeft <= SecondsToTimerHint || secondsLeft >= kYearSeconds) {
        return std::nullopt;
    }
    return secondsLeft - SecondsToTimerHint;
}

void GUITimerBattleMediator::showPrepareScreen() {
    GUIBaseBattleMediator::showPrepareScreen();
    if (_preparePresenter) {
        _preparePresenter->setBattleAttackConfirmer(this);
    }
}

void GUITimerBattleMediator::confirmAttack(Action<> callback) {
    if (timeLeft() >= SecondsToTimerHint || !_parameters->isPrepareWindowAvailable) {
        callback();
        return;
    }
    SimpleWarningWindow::Params warning;
    warning.descriptionLocale = timeConfirmLocalization();
    warning.buttonType = MessageBoxWindow::ButtonsType::OkCancel;
    SimpleWarningWindow::show(warning, std::move(callback));
}

void GUITimerBattleMediator::startBattle(Ref<IBattleScreen> screen) {
    GUIBaseBattleMediator::startBattle(screen);
    // Without a screen the base has computed the whole battle inside that call, and its end has already closed what
    // the hint would stand over: a hint shown now would outlive the battle and stay over the next screen.
    if (!screen) {
        return;
    }
    const int left = timeLeft();
    if (const std::optional<int> delay = timerHintDelay(left)) {
        _timerHintTask = service<IScheduler>()->schedule(
            std::int64_t{*delay} * 1000, bindWeak(this, [this] { showTimerHintTask(SecondsToTimerHint); }));
    } else {
        showTimerHintTask(left);
    }
}

void GUITimerBattleMediator::showTimerHintTask(int secondsLeft) {
    const std::string type = enumName(battleType());
    if (!TimerHint::canBeShown(secondsLeft, type)) {
        return;
    }
    _timerHint = TimerHint::getInstance();
    if (!_timerHint) {
        _timerHint = service<IGUILoader>()->loadWidget<TimerHint>(GUICanvasGlobalContainer::toppingContainer());
    }
    _timerHint->show(TimerHint::Position::Top, secondsLeft, type);
}

void GUITimerBattleMediator::closeTimeHint() {
    if (_timerHint && _timerHint->isActive() && !_timerHint->isReconnect()) {
        _timerHint->close();
    }
    if (_timerHintTask) {
        service<IScheduler>()->remove(std::exchange(_timerHintTask, nullptr));
    }
}

void GUITimerBattleMediator::onBattleEnd() {
    closeTimeHint();
    GUIBaseBattleMediator::onBattleEnd();
}

void GUITimerBattleMediator::cancelBattle(const std::string& msgLocalization) {
    closeTimeHint();
    // Only a started battle has a controller, and the battle screen stands for as long as it runs.
    if (_controller) {
        MessageBoxWindow::showMessage(msgLocalization, [gui = _guiManager] { gui->openPreviousScreen(); });
        service<IEventDispatcher>()->executeEvent(GlobalEventsName::ShotPaused);
        _controller->cancelBattle();
        PhoneUtility::setCanSleep(true);
        sendBattleCancel();
    } else if (_preparePresenter) {
        _preparePresenter->closeWithWarningBox(msgLocalization);
    }
}

} // namespace tw
