#pragma once

#include "game/data/rewards/RecompenseWindowWaiter.h"

namespace tw {

/// Opens the region completion window at an idle moment. The region screen makes and disposes it.
class RegionCompleteWaiter final : public RecompenseWindowWaiter {
public:
    RegionCompleteWaiter(const Ptr<IGameModeWatcher>& watcher, Ptr<IRecompenseAccruer> recompenseAccruer,
                         Ptr<IGUIManager> guiManager);

    int order() const override { return 3; }

protected:
    bool needUpdates() override;
    bool momentCame() override;
    void onMomentCame() override;
};

} // namespace tw
