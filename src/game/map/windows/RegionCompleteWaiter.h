#pragma once

#include "game/data/rewards/RecompenseWindowWaiter.h"

namespace tw {

/// Opens the region completion window at an idle moment. The region screen makes and disposes it.
class RegionCompleteWaiter final : public RecompenseWindowWaiter {
public:
    RegionCompleteWaiter(const Ptr<IGameModeWatcher>& watcher, Ptr<IRecompenseAccruer> recompenseAccruer,
                         Ptr<IGUIManager> guiManager);

    Order order() const override { return Order::RegionComplete; }

protected:
    bool needUpdates() override;
    bool momentCame() override;
    void onMomentCame() override;
};

} // namespace tw
