#pragma once

#include "game/data/watcher/GameModeWatcherInstance.h"

namespace tw {

class IGUIManager;
class ISubscriptionPromoModel;

/// Opens one subscription promo at each idle moment over a region, while the server lists any not shown yet. The region
/// screen makes and disposes it.
class SubscribtionPromoWaiter final : public GameModeWatcherInstance {
public:
    SubscribtionPromoWaiter(const Ptr<IGameModeWatcher>& watcher, Ptr<IGUIManager> guiManager,
                            Ptr<ISubscriptionPromoModel> model);

    Order order() const override { return Order::SubscribePromo; }

protected:
    bool needUpdates() override;
    bool momentCame() override;
    void onMomentCame() override;

private:
    Ptr<IGUIManager> _guiManager;
    Ptr<ISubscriptionPromoModel> _model;
};

} // namespace tw
