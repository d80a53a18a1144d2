#pragma once

#include "game/data/watcher/GameModeWatcherInstance.h"

namespace tw {

class IGUIManager;
class IGameModeWatcher;
class IRecompenseAccruer;

/// Opens the region completion window at an idle moment. The region screen makes and disposes it.
class RegionCompleteWaiter final : public GameModeWatcherInstance {
public:
    RegionCompleteWaiter(const Ptr<IGameModeWatcher>& watcher, Ptr<IRecompenseAccruer> recompenseAccruer,
                         Ptr<IGUIManager> guiManager);

    int order() const override { return 3; }
    void Dispose() override;

protected:
    bool needUpdates() override;
    bool momentCame() override;
    void onMomentCame() override;

private:
    Ptr<IRecompenseAccruer> _recompenseAccruer;
    Ptr<IGUIManager> _guiManager;
};

} // namespace tw
