#pragma once

#include "game/data/rewards/RecompenseWindowWaiter.h"

namespace tw {

/// Opens the level-up window over a region as soon as no modal window is in the way. The region screen makes and
/// disposes it.
class LevelUpWindowWaiter final : public RecompenseWindowWaiter {
public:
    LevelUpWindowWaiter(const Ptr<IGameModeWatcher>& watcher, Ptr<IRecompenseAccruer> recompenseAccruer,
                        Ptr<IGUIManager> guiManager);

    Order order() const override { return Order::LevelUp; }

protected:
    bool needUpdates() override;
    bool momentCame() override;
    void onMomentCame() override;
};

} // namespace tw
