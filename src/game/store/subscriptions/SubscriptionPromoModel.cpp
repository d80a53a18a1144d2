#include "game/store/subscriptions/SubscriptionPromoModel.h"

#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"

namespace tw {

SubscriptionPromoModel::SubscriptionPromoModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState)
    : ServerModel(std::move(log), std::move(server)), _playerState(std::move(playerState)) {
    // Followed under every spelling of the keys: a change only marks the offers for a new reading, and a replaced
    // "show" needs that as much as a merged one.
    stateChangeTrack("subscriptions.offers.show", bindWeak(this, [this] { _offersChanged = true; }));
}

// A missing "show" reads as an empty map, which lists nothing either.
bool SubscriptionPromoModel::CheckState() const {
    const Ptr<GOSubscriptions>& subscriptions = _playerState->state()->subscriptions;
    return subscriptions && subscriptions->offers;
}

void SubscriptionPromoModel::UpdateOffers() {
    if (!CheckState()) {
        _offers.clear();
        return;
    }
    if (!_offersChanged) {
        return;
    }
    _offers.clear();
    for (const auto& [name, offer] : _playerState->state()->subscriptions->offers->show) {
        if (offer && !offer->option.empty()) {
            _offers.push_back({name, offer});
        }
    }
    _offersChanged = false;
}

std::optional<SubscriptionPromoModel::OfferData> SubscriptionPromoModel::GetPromoToShow() {
    UpdateOffers();
    for (const OfferData& offer : _offers) {
        if (!_shown.get(offer.OfferName, false)) {
            return offer;
        }
    }
    return std::nullopt;
}

} // namespace tw
