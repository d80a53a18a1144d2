/*
 * Follows the offers in the player's data and remembers which chests have been shown. A server
 * message raises the chest event and a change of "offers.current" raises the other one, while the
 * offer getters read the player's state afresh at each call. The seen offer is saved on the
 * device, but the shown chests are kept in memory alone.
 */
#include "game/store/offers/OfferModel.h"

#include "base/Fields.h"
#include "game/data/model/IGameModel.h"
#include "game/data/store/PlayerOffers.h"

namespace tw {

TW_FIELDS(OfferSaveData, shownOfferId, started_at);

Ptr<OfferSaveData> OfferSaveData::fromOfferData(const Ptr<OfferData>& offer) {
    const auto seen = make<OfferSaveData>();
    seen->shownOfferId = offer->id;
    seen->started_at = offer->started_at;
    return seen;
}

bool OfferSaveData::equals(const Ptr<OfferSaveData>& other) const {
    // A null `other` counts as different.
    return other && shownOfferId == other->shownOfferId && started_at == other->started_at;
}

OfferModel::OfferModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IGameModel> gameModel)
    : ServerModel(std::move(log), std::move(server)), _gameModel(std::move(gameModel)) {
    handleMessage<&OfferModel::serverStartChestOffer>("start_chest_offer");
    stateChangeTrack("offers.current", bindWeak(this, [this] { onOffersChanged(); }));
}

void OfferModel::Dispose() {
    _shownChests.clear();
    ServerModel::Dispose();
}

Ptr<OfferSaveData> OfferModel::userSeenOffer() {
    return _gameModel->localLoad<OfferSaveData>(SaveFile);
}

void OfferModel::setUserSeenOffer(const Ptr<OfferSaveData>& seen) {
    _gameModel->localSave(seen, SaveFile);
}

Ptr<OfferData> OfferModel::getOfferData() const {
    const Ptr<PlayerOffers> offers = _gameModel->player()->offers;
    return offers && !offers->current.empty() ? offers->current.entryAt(0).second : nullptr;
}

Ptr<OfferData> OfferModel::getChestOfferData() const {
    const Ptr<PlayerOffers> offers = _gameModel->player()->offers;
    const auto isNew = [&](const Ptr<OfferData>& chest) { return chest && !_shownChests.contains(chest->ident); };
    return offers ? offers->chest.values().find(isNew) : nullptr;
}

void OfferModel::seenChest(const Ptr<OfferData>& chest) {
    _hasChestOffer = false;
    // An empty ident is not recorded, since it would mark every other chest without one as shown
    // too.
    if (!chest->ident.empty()) {
        _shownChests.push_back(chest->ident);
    }
}

void OfferModel::serverStartChestOffer() {
    // Set before the event is raised: a listener then finds `hasChestOffer()` true, and if it
    // calls `seenChest` at once, the flag stays cleared.
    _hasChestOffer = true;
    onChestOffer();
}

} // namespace tw
