#pragma once

#include "base/List.h"
#include "game/data/watcher/GameModeWatcherInstance.h"

namespace tw {

class IGameEffects;
struct BoosterWrapper;

/// Shows boosters that have arrived, as soon as the region screen is ready.
class BoosterScreenWaiter final : public GameModeWatcherInstance {
public:
    /// The waiter raises no events of its own, so it takes no event bus.
    BoosterScreenWaiter(const Ptr<IGameModeWatcher>& gameModeWatcher, Ptr<IGameEffects> gameEffects);

    Order order() const override { return Order::Boosters; }

    /// Lifts the booster screen's input block when it cannot start at once.
    void init(List<Ptr<BoosterWrapper>> boosters);

private:
    bool needUpdates() override;
    bool momentCame() override;
    void onMomentCame() override;

    Ptr<IGameEffects> _gameEffects;
    List<Ptr<BoosterWrapper>> _boosters;
    bool _isStarted = false;
};

} // namespace tw
