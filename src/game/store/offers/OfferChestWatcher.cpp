/*
 * Waits for the model's chest event and opens a popup for the first chest not yet shown, provided
 * the game is idle. The constructor subscribes and `Dispose` unsubscribes; `_presenter` doubles as
 * the sign that a popup is open.
 */
#include "game/store/offers/OfferChestWatcher.h"

#include "game/core/ioc/TheGame.h"
#include "game/data/watcher/IGameModeWatcher.h"
#include "game/store/offers/IOfferModel.h"
#include "game/store/offers/OfferPresenter.h"

namespace tw {

OfferChestWatcher::OfferChestWatcher(Ptr<IOfferModel> offerModel, Ptr<IPlayerState>, Ptr<IEventDispatcher>,
                                     Ptr<IGameModeWatcher> gameModeWatcher)
    : _offerModel(std::move(offerModel)), _gameModeWatcher(std::move(gameModeWatcher)) {
    _offerModel->onChestOffer += bind(this, &OfferChestWatcher::onChestOffer);
}

void OfferChestWatcher::Dispose() {
    _offerModel->onChestOffer -= bind(this, &OfferChestWatcher::onChestOffer);
}

void OfferChestWatcher::onChestOffer() {
    if (_gameModeWatcher->idleMoment()) {
        showChest();
    }
}

void OfferChestWatcher::showChest() {
    const Ptr<OfferData> chest = _offerModel->getChestOfferData();
    // While a popup is open the next chest is not marked as seen, so the model can still hand it
    // out later.
    if (!chest || _presenter) {
        return;
    }
    _offerModel->seenChest(chest);
    _presenter = IoCHelper::instantiate<OfferPresenter>(chest);
    _presenter->onShutdown += bind(this, [this] { _presenter = nullptr; });
    _presenter->showView(OfferPresenter::Types::Chest, false, "popup");
}

} // namespace tw
