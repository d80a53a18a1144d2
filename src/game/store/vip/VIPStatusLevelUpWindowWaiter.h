#pragma once

#include "game/data/store/GOVIPStatus.h"
#include "game/data/watcher/GameModeWatcherInstance.h"

namespace tw {

class IGUIManager;
class IGameEffects;
class IHomeThreadHelper;
class IVIPStatusModel;

/// Opens the VIP level-up window over a region for the tracks whose rise has not been announced. Only the payment track
/// is announced; the others are marked shown without a window. The region screen makes and disposes it.
class VIPStatusLevelUpWindowWaiter final : public GameModeWatcherInstance {
public:
    VIPStatusLevelUpWindowWaiter(const Ptr<IGameModeWatcher>& watcher, Ptr<IVIPStatusModel> model,
                                 Ptr<IGUIManager> guiManager, Ptr<IHomeThreadHelper> homeThread,
                                 Ptr<IGameEffects> gameEffects);

    Order order() const override { return Order::LevelUp; }
    void Dispose() override;

protected:
    bool needUpdates() override;
    bool momentCame() override;
    void onMomentCame() override;

private:
    void onLevelUp();

    const List<GOVIPStatusType> visibleLevelUps = {GOVIPStatusType::Payment};
    Ptr<IVIPStatusModel> _model;
    Ptr<IGUIManager> _guiManager;
    Ptr<IHomeThreadHelper> _homeThread;
    Ptr<IGameEffects> _gameEffects;
};

} // namespace tw
