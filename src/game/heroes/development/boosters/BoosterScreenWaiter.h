#pragma once

#include "base/List.h"
#include "game/data/watcher/GameModeWatcherInstance.h"

namespace tw {

struct BoosterWrapper;

/// Shows boosters that have arrived, as soon as the region screen is ready.
class BoosterScreenWaiter final : public GameModeWatcherInstance {
public:
    explicit BoosterScreenWaiter(const Ptr<IGameModeWatcher>& gameModeWatcher);

    int order() const override { return 0; }

    /// Lifts the booster screen's input block when it cannot start at once.
    void init(List<Ptr<BoosterWrapper>> boosters);

private:
    bool needUpdates() override;
    bool momentCame() override;
    void onMomentCame() override;
};

} // namespace tw
