#pragma once

#include "base/Object.h"

namespace tw {

class IEventDispatcher;
class IGameModeWatcher;
class IOfferModel;
class IPlayerState;
class OfferPresenter;

/// Opens a chest offer as soon as it starts, if the game is idle then. The region screen makes and disposes it.
class OfferChestWatcher final : public IDisposable {
public:
    OfferChestWatcher(Ptr<IOfferModel> offerModel, Ptr<IPlayerState> playerState, Ptr<IEventDispatcher> bus,
                      Ptr<IGameModeWatcher> gameModeWatcher);

    void init() {}
    void Dispose() override;
    void showChest();

private:
    void onChestOffer();

    Ptr<IOfferModel> _offerModel;
    Ptr<IGameModeWatcher> _gameModeWatcher;
    Ptr<OfferPresenter> _presenter;
};

} // namespace tw
