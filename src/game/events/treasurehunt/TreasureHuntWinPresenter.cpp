/*
 * Shows the reward waiting in the player's state, sends the claim and handles its answer. What the
 * window previews comes from the document, while what `claimed` shows comes from the server's
 * answer. Closing the window unhooks its handlers and then raises `onClose`.
 */
#include "game/events/treasurehunt/TreasureHuntWinPresenter.h"

#include "game/data/events/GOTreasureHunt.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/rewards/BonusesHelper.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/events/treasurehunt/ITreasureHuntModel.h"
#include "game/events/treasurehunt/views/TreasureHuntWinWindow.h"
#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/gui/controls/rewards/RewardBlender.h"
#include "game/gui/core/IGUIManager.h"
#include "game/server/ServerAnswer.h"

namespace tw {
namespace {

constexpr char kClaimFailed[] = "dialog/treasure_hunt/claim_failed";

// Null when there is no hunt or it holds no reward.
Ptr<RecompenseHelper> waitingReward(const IPlayerState& playerState) {
    const Ptr<GOTreasureHunt>& hunt = playerState.state()->thunt;
    return hunt && hunt->rewards ? hunt->rewards->rewards : nullptr;
}

} // namespace

TreasureHuntWinPresenter::TreasureHuntWinPresenter(Ptr<IGUIManager> guiManager, Ptr<ITreasureHuntModel> model,
                                                   Ptr<IPlayerState> playerState)
    : _guiManager(std::move(guiManager)), _model(std::move(model)), _playerState(std::move(playerState)) {
    _view = _guiManager->loadWindow<TreasureHuntWinWindow>();
    _view->onClosed += bind(this, &TreasureHuntWinPresenter::windowClosed);
    _view->onClaim += bind(this, &TreasureHuntWinPresenter::onClaim);
    // With nothing waiting, the window still opens, but without `init`.
    if (const Ptr<RecompenseHelper> reward = waitingReward(*_playerState)) {
        _view->init(BonusesHelper::withBonuses(reward, false));
    }
    _view->show();
}

void TreasureHuntWinPresenter::onClaim() {
    // The answer may arrive after the window has closed, so both callbacks test `_view` before
    // using it.
    _model->claim(bind(this, &TreasureHuntWinPresenter::claimed), bind(this, &TreasureHuntWinPresenter::claimFailed));
}

void TreasureHuntWinPresenter::claimed(const Ptr<RecompenseHelper>& reward) {
    if (_view && reward) {
        RewardBlender::load()->showUI(_view->claimButtonPosition(), reward);
    }
}

// The window has swapped claim for continue already; a refusal must give the claim back, or the reward looks taken.
void TreasureHuntWinPresenter::claimFailed(const std::string& error) {
    if (!_view) {
        return;
    }
    _view->restoreClaim();
    // A lost connection also gives the claim back, but without this message.
    if (error != ServerErrorDisconnected) {
        MessageBoxWindow::showError(kClaimFailed);
    }
}

void TreasureHuntWinPresenter::windowClosed(const Ref<IGUIView>&) {
    shutdown();
}

void TreasureHuntWinPresenter::shutdown() {
    // The handlers go before `onClose` is raised, so its listeners run with this presenter already
    // detached from the window. The event is raised even if the window is gone.
    if (_view) {
        _view->onClosed -= bind(this, &TreasureHuntWinPresenter::windowClosed);
        _view->onClaim -= bind(this, &TreasureHuntWinPresenter::onClaim);
    }
    onClose();
}

} // namespace tw
