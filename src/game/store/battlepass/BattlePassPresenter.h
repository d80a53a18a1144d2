#pragma once

#include "base/Object.h"
#include "base/Weak.h"
#include "game/core/events/Disposables.h"
#include "game/store/catalogue/ProductWrapper.h"

namespace tw {

class BattlePassWindow;
class IBattlePassModel;
class IGUIManager;
class ILog;
class IPlayerState;
class IServerTime;
class SimpleBuyWindow;

/// Opens the battle pass and passes its claims and rerolls to the model, and the golden pass to the store. It lives as
/// long as its window.
class BattlePassPresenter : public virtual Object {
public:
    BattlePassPresenter(Ptr<ILog> log, Ptr<IGUIManager> guiManager, Ptr<IServerTime> serverTime,
                        Ptr<IPlayerState> playerState, Ptr<IBattlePassModel> model);

    void show();

private:
    void initData(bool isReinit);
    void reInitData() { initData(true); }
    void closeImpl();
    void rerollGoal(const std::string& goalId);
    void claimGoal(const std::string& goalId);
    void claimeBattlePass();
    void tryBuyVip();
    void buyVipBattlePass(const ProductWrapper& product);
    void onPurchase();
    void endPurchaseUnderWay();

    Ptr<ILog> _log;
    Ptr<IGUIManager> _guiManager;
    Ptr<IServerTime> _serverTime;
    Ptr<IPlayerState> _playerState;
    Ptr<IBattlePassModel> _model;
    Ref<BattlePassWindow> _window;
    Ref<SimpleBuyWindow> _buyWindow;
    /// A failed or cancelled payment, told on the bus.
    Disposables _purchaseListeners;
};

} // namespace tw
