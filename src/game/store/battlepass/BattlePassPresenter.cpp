/*
 * Stands between the player's state, the model and the window. Opening subscribes to the model's
 * changes and the window's presses, then initData builds a fresh GOBattlePass from the state and
 * hands it to the window; a reported change runs it again. Presses go the other way, to the model
 * as requests or to the store as a purchase, and their outcome comes back through the state.
 * closeImpl removes what show subscribed on the model and the four press events, so a handler
 * added to one belongs in the other.
 */
#include "game/store/battlepass/BattlePassPresenter.h"

#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/store/BattlePass.h"
#include "game/gui/core/IGUIManager.h"
#include "game/server/IServerTime.h"
#include "game/store/StoreHelper.h"
#include "game/store/battlepass/BattlePassWindow.h"
#include "game/store/battlepass/IBattlePassModel.h"
#include "game/store/battlepass/SimpleBuyWindow.h"
#include "game/store/shop/StoreScreenModel.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

// A double, so that dividing seconds by it keeps the fraction that is rounded up below.
constexpr double kDaySeconds = 24 * 60 * 60;

} // namespace

BattlePassPresenter::BattlePassPresenter(Ptr<ILog> log, Ptr<IGUIManager> guiManager, Ptr<IServerTime> serverTime,
                                         Ptr<IPlayerState> playerState, Ptr<IBattlePassModel> model)
    : _log(std::move(log)),
      _guiManager(std::move(guiManager)),
      _serverTime(std::move(serverTime)),
      _playerState(std::move(playerState)),
      _model(std::move(model)) {}

void BattlePassPresenter::show() {
    if (!_window) {
        _window = _guiManager->loadWindow<BattlePassWindow>();
    }
    _model->onDataChange += bind(this, &BattlePassPresenter::reInitData);
    _window->onClaimBattlePass += bind(this, &BattlePassPresenter::claimeBattlePass);
    _window->onRerollGoal += bind(this, &BattlePassPresenter::rerollGoal);
    _window->onClaimGoal += bind(this, &BattlePassPresenter::claimGoal);
    _window->onBuyVip += bind(this, &BattlePassPresenter::tryBuyVip);
    _window->show();
    // The cards are laid out once the window has started, at the end of its first frame.
    initData(false);
    _window->onClosing += bind(this, &BattlePassPresenter::closeImpl);
}

void BattlePassPresenter::initData(bool isReinit) {
    const Ptr<BattlePass> pass = _playerState->state()->battle_pass;
    // Without a pass in the state, or once the window is gone, nothing is drawn and no timer is
    // set.
    if (!pass || !_window) {
        return;
    }
    const bool golden = pass->vip && pass->vip->on == 1;
    List<std::pair<std::string, Ptr<Goal>>> ordered;
    for (const auto& [id, goal] : pass->goals) {
        ordered.push_back({id, goal});
    }
    // The window fills its cards by index, so this order is the one on screen. Goals with equal
    // positions keep the order in which the state lists them.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& one, const auto& two) { return one.second->position < two.second->position; });
    const auto record = make<GOBattlePass>();
    for (const auto& [id, goal] : ordered) {
        const auto shown = make<GOGoal>();
        shown->id = id;
        shown->haveVip = golden;
        shown->serverData = goal;
        record->goals.push_back(shown);
    }
    // A negative count is how the window knows that there is no golden pass.
    record->vipDays = -1;
    if (golden) {
        // Rounded up, so a started day counts whole: 90,000 seconds left are about 1.04 days and
        // show as 2, and the last hour shows as 1.
        const double left = static_cast<double>(pass->vip->expire_at - _serverTime->nowTimestamp()) / kDaySeconds;
        record->vipDays = static_cast<int>(std::ceil(left));
    }
    record->currentBattlePoints = pass->points;
    record->maxBattlePoints = _model->pointsGoal();
    record->reward = _model->baseReward();
    record->vipReward = _model->vipReward();
    // The state's number is taken as the enum's value without a check, so the two must keep the
    // same numbering.
    record->claimStatus = static_cast<BattlePassClaimStatus>(pass->is_claimed);
    record->started_at = pass->started_at;
    if (golden) {
        endPurchaseUnderWay(); // the purchase has landed
    }
    _window->init(record);
    // init only stores the goals; the cards change when they are filled again here.
    if (isReinit) {
        _window->initScrollContent();
    }
    _window->setTimer(pass->expire_at);
}

void BattlePassPresenter::closeImpl() {
    _purchaseListeners.Dispose();
    _model->onDataChange -= bind(this, &BattlePassPresenter::reInitData);
    if (_window) {
        _window->onClaimBattlePass -= bind(this, &BattlePassPresenter::claimeBattlePass);
        _window->onRerollGoal -= bind(this, &BattlePassPresenter::rerollGoal);
        _window->onClaimGoal -= bind(this, &BattlePassPresenter::claimGoal);
        _window->onBuyVip -= bind(this, &BattlePassPresenter::tryBuyVip);
    }
}

// Nothing is redrawn here: the card changes when the new state arrives through onDataChange.
void BattlePassPresenter::rerollGoal(const std::string& goalId) {
    _model->rerollGoal(goalId);
}

void BattlePassPresenter::claimGoal(const std::string& goalId) {
    _model->getGoalReward(goalId);
}

void BattlePassPresenter::claimeBattlePass() {
    _model->getBattlePassReward();
}

void BattlePassPresenter::tryBuyVip() {
    if (!_buyWindow) {
        _buyWindow = _guiManager->loadWindow<SimpleBuyWindow>();
    }
    // This store model serves only to look up the pack, and is disposed before the window opens;
    // the purchase makes its own.
    const Ptr<StoreScreenModel> model = IoCHelper::instantiate<StoreScreenModel>();
    const ProductWrapper pack = model->getBattlePassPack();
    model->Dispose();
    _buyWindow->show(true);
    _buyWindow->init(pack);
    _buyWindow->formateDescription(_model->goldDays());
    _buyWindow->onBuyClick += bind(this, &BattlePassPresenter::buyVipBattlePass);
    // Its closing undoes the subscription above; a handler of its own would only move these lines away from it.
    _buyWindow->onClosing += bind(this, [this] {
        if (_buyWindow) {
            _buyWindow->onBuyClick -= bind(this, &BattlePassPresenter::buyVipBattlePass);
        }
    });
}

// The device's store sells the pass, and the pass turns golden with the payment check a few seconds later: until
// then the window says that the payment is under way.
void BattlePassPresenter::buyVipBattlePass(const ProductWrapper& product) {
    // The two callbacks share this model and keep it alive until the store answers; whichever runs
    // disposes it. A sale leaves the waiting notice on, because the pass may not be golden yet,
    // and initData removes it when it is. A failure removes it at once.
    const Ptr<StoreScreenModel> model = IoCHelper::instantiate<StoreScreenModel>();
    const auto sold = [this, model] {
        model->Dispose();
        onPurchase();
    };
    const auto failed = [this, model] {
        model->Dispose();
        endPurchaseUnderWay();
        onPurchase();
    };
    if (_window) {
        _window->showPurchaseUnderWay(true);
    }
    // An earlier attempt's listener goes first, so that only one is held. The new one is in place
    // before the purchase starts, and so hears an error raised during the call itself.
    _purchaseListeners.Dispose();
    _purchaseListeners.add(service<IEventDispatcher>()->addEventListener(
        GlobalEventsName::PurchaseError, bind(this, [this](const Payload&) { endPurchaseUnderWay(); })));
    model->purchase(
        product, [](const Ptr<RecompenseHelper>&) {}, bind(this, sold), bind(this, failed));
}

// Reached from a golden pass in the state, a failed purchase or an error on the bus. More than one
// may come for the same purchase; a repeat finds no listener left and shows the same button.
void BattlePassPresenter::endPurchaseUnderWay() {
    _purchaseListeners.Dispose();
    if (_window) {
        _window->showPurchaseUnderWay(false);
    }
}

void BattlePassPresenter::onPurchase() {
    initData(true);
    const Ptr<StoreScreenModel> model = IoCHelper::instantiate<StoreScreenModel>();
    const ProductWrapper pack = model->getBattlePassPack();
    model->Dispose();
    // A pack without client data is reported with an empty category.
    StoreHelper::shopStat("buy_click", pack.itemIdent(), false, pack.client() ? pack.client()->category : std::string(),
                          {}, 0.f, true);
}

} // namespace tw
