#pragma once

#include "game/data/watcher/GameModeWatcherInstance.h"

namespace tw {

/// Opens the window of a new VIP level over a map.
class VIPStatusLevelUpWindowWaiter final : public GameModeWatcherInstance {
public:
    explicit VIPStatusLevelUpWindowWaiter(const Ptr<IGameModeWatcher>& watcher);

    int order() const override { return 1; }

protected:
    bool needUpdates() override;
    bool momentCame() override;
    void onMomentCame() override;
};

/// Offers a chest over a map.
class OfferChestWatcher final : public GameModeWatcherInstance {
public:
    explicit OfferChestWatcher(const Ptr<IGameModeWatcher>& watcher);

    int order() const override { return 10; }

protected:
    bool needUpdates() override;
    bool momentCame() override;
    void onMomentCame() override;
};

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
