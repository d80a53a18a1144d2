/*
 * Connects the daily-reward window to its model: taps go to the model by package id, and each
 * model change redraws the window from the model's current list.
 */
#include "game/store/rewards/DailyRewardPresenter.h"

#include "game/data/player/PlayerRecords.h"
#include "game/gui/core/IGUIManager.h"
#include "game/store/rewards/DailyRewardListWindow.h"
#include "game/store/rewards/IDailyRewardModel.h"

namespace tw {

DailyRewardPresenter::DailyRewardPresenter(Ptr<IGUIManager> guiManager, Ptr<IDailyRewardModel> model)
    : _model(std::move(model)) {
    _window = guiManager->loadWindow<DailyRewardListWindow>();
    _window->onClosing += bind(this, &DailyRewardPresenter::shutdown);
    _window->onClaimDailyReward += bind(this, [this](const std::string& id) { _model->claimDailyReward(id); });
    _window->onStartDailyReward += bind(this, [this](const std::string& id) { _model->startDailyReward(id); });
    _model->onDailyRewardsChanged += bind(this, &DailyRewardPresenter::changed);
    // Fills the window before it is shown, since the model raises its event only on later changes.
    changed();
    _window->show();
}

void DailyRewardPresenter::changed() {
    if (!_window) {
        return;
    }
    _window->update(_model->currents());
    // The countdown to the next day matters only while at least one package is active; each change
    // restarts it from a freshly computed number of seconds.
    const bool running = _model->currents().any([](const DailyRewardWrapper& reward) { return reward.data->active; });
    if (running) {
        _window->showRemainingTimer(_model->secondsUntilNextRewards());
    } else {
        _window->hideRemainingTimer();
    }
}

void DailyRewardPresenter::shutdown() {
    _model->onDailyRewardsChanged -= bind(this, &DailyRewardPresenter::changed);
}

} // namespace tw
