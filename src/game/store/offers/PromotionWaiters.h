#pragma once

#include "game/data/watcher/GameModeWatcherInstance.h"
#include "game/store/offers/OfferChestWatcher.h"
#include "game/store/vip/VIPStatusLevelUpWindowWaiter.h"

namespace tw {

/// Presents the subscription over a map.
class SubscribtionPromoWaiter final : public GameModeWatcherInstance {
public:
    explicit SubscribtionPromoWaiter(const Ptr<IGameModeWatcher>& watcher);

    int order() const override { return 10; }

protected:
    bool needUpdates() override;
    bool momentCame() override;
    void onMomentCame() override;
};

} // namespace tw
