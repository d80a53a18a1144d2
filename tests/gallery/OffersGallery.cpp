#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "gallery/Gallery.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/PlayerRecords.h"
#include "game/data/store/PlayerOffers.h"
#include "game/gui/controls/topbar/StatsPanel.h"
#include "game/gui/core/IGUILoader.h"
#include "game/store/StoreHelper.h"
#include "game/store/catalogue/IStoreConfigReader.h"
#include "game/store/offers/IOfferModel.h"
#include "game/store/offers/OfferIcon.h"
#include "game/store/offers/OfferPresenter.h"
#include "game/store/purchases/IStoreBinding.h"
#include "standin/rules/Call.h"

namespace tw {
namespace {

/// One of the stand-in's own offers, pushed as the stand-in does, under `place` of the player's offers.
Ptr<OfferData> pushOffer(Gallery& gallery, const std::string& id, const std::string& place) {
    gallery.standin().act("offers_update", [id, place](standin::Call& call) {
        standin::Json offer = call.serverData("offers.json", id);
        offer["started_at"] = call.now();
        call.set("offers." + place + "." + id, offer);
    });
    const auto offers = [&] { return service<IPlayerState>()->state()->offers; };
    // Any place other than "chest" or "power_up" reads the current offers, so a new place needs
    // its own branch here or the wait below looks in the wrong list.
    const auto list = [&]() -> const StringMap<Ptr<OfferData>>& {
        return place == "chest" ? offers()->chest : place == "power_up" ? offers()->power_up : offers()->current;
    };
    // The offers pointer is tested first because the list is reached through it. Once the id is
    // present, the lookup below cannot miss.
    gallery.runUntil([&] { return offers() && list().contains(id); });
    return list().at(id);
}

// Products are fetched before the presenter is made, so the order of these two lines matters to a
// view that shows prices.
void openOffer(const Ptr<OfferData>& offer, OfferPresenter::Types type) {
    Gallery::fetchStoreProducts();
    IoCHelper::instantiate<OfferPresenter>(offer)->showView(type, false, "widget");
}

} // namespace

GALLERY(OfferWindow) {
    openOffer(pushOffer(*this, "start_chest", "current"), OfferPresenter::Types::Simple);
}

GALLERY(OfferChestWindow) {
    // The same offer id as in the scene above, but filed under the chest offers and shown by the
    // chest view.
    openOffer(pushOffer(*this, "start_chest", "chest"), OfferPresenter::Types::Chest);
}

GALLERY(OfferPackWindow) {
    openOffer(pushOffer(*this, "heroes_pack", "current"), OfferPresenter::Types::Pack);
}

// The countdown has run out: no close button, and one that refuses the offer for good.
GALLERY_VARIANT(OfferPackWindow, LastChance) {
    const Ptr<OfferData> offer = pushOffer(*this, "heroes_pack", "current");
    // Set straight on the client's offer, not pushed, so it must come after the offer has arrived
    // and before the presenter receives it.
    offer->is_last_chance = 1;
    openOffer(offer, OfferPresenter::Types::Pack);
}

GALLERY(OfferPowerUpWindow) {
    openOffer(pushOffer(*this, "power_up_nalu", "power_up"), OfferPresenter::Types::PowerUp);
}

GALLERY_VARIANT(ShopCategoriesWindow, WithAnOffer) {
    standin().push("offers_update", {{"offers", {{"current", {{"offer_salvage", {{"is_buyed", false}}}}}}},
                                     {"service_options", {{"client_extra", {{"store_show_offer", true}}}}}});
    runUntil([] { return !service<IOfferModel>()->getOfferData()->is_buyed; });
    Gallery::fetchStoreProducts();
    StoreHelper::showAnyCategoryStore();
}

// Bought once, the offer stays on the front page until it ends, sold out.
GALLERY_VARIANT(ShopCategoriesWindow, WithABoughtOffer) {
    standin().push("offers_update", {{"offers", {{"current", {{"offer_salvage", {{"is_buyed", true}}}}}}},
                                     {"service_options", {{"client_extra", {{"store_show_offer", true}}}}}});
    runUntil([] {
        const Ptr<ServiceOptions>& options = service<IPlayerState>()->state()->service_options;
        // Both parts of the push are awaited: the option that lets the shop show the offer, and
        // the bought mark. The options pointer may still be null on early passes, hence the test
        // before it is read.
        return options && options->client_extra.contains("store_show_offer") &&
               service<IOfferModel>()->getOfferData()->is_buyed;
    });
    Gallery::fetchStoreProducts();
    StoreHelper::showAnyCategoryStore();
}

GALLERY(OfferIcon) {
    putPanelsAway();
    const Ref<StatsPanel> panel = SceneObject::findOfType<StatsPanel>();
    // The offers area is made visible first, since both icons are loaded beneath it: one for the
    // offer model's own offer, one for a pack pushed here.
    panel->setOffersVisible(true);
    service<IGUILoader>()->loadWidget<OfferIcon>(panel->offers())->show(service<IOfferModel>()->getOfferData());
    service<IGUILoader>()->loadWidget<OfferIcon>(panel->offers())->show(pushOffer(*this, "heroes_pack", "current"));
}

} // namespace tw
