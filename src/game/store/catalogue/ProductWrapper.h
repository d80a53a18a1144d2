#pragma once

#include "base/Delegate.h"
#include "base/Ptr.h"
#include "game/data/store/ClientOnly.h"
#include "game/platform/store/StoreProduct.h"

#include <optional>

namespace tw {

struct Booster;
struct ClanStoreProduct;
struct OfferData;
struct Pack;
struct SubscriptionWrapper;

/// One sellable item on its way through the store: `ProductWrapper{.id = id, .pack = pack}`. It is a value. At most one
/// of `booster`, `pack`, `offer` and `clanProduct` is set.
struct ProductWrapper {
    std::string id = {};     ///< for a clan good, its slot's index
    std::string option = {}; ///< of an offer with options
    Ptr<Booster> booster = {};
    Ptr<Pack> pack = {};
    Ptr<OfferData> offer = {};
    StoreProduct product = {};
    Ptr<ClanStoreProduct> clanProduct = {};
    Ptr<SubscriptionWrapper> subscription = {}; ///< only with `pack`
    std::optional<std::string> lockReason = {}; ///< why it cannot be bought now

    /// The id in the device's store; empty for an item sold for game currency. Empty too for a record of no item at
    /// all: every reader asks only whether there is an id to buy, so that needs no value of its own.
    std::string productId() const;
    std::string itemType() const;
    std::string itemIdent() const;
    bool isSubscription() const { return bool(subscription); }
    /// A default block where the catalogue gives none; empty for an offer.
    Ptr<ClientOnly> client() const;
    bool oneTime() const;
    std::string questForFree() const;
    int order() const;
    int discountRate() const;
    Ptr<Position2D> glow_pos() const;
    Ptr<Position2D> image_pos() const;
    Ptr<Position2D> image_size() const;
    Ptr<RecompenseHelper> price() const;
};

/// What an offer's window or card knows of one buyable item.
struct OfferItemData : Record {
    std::string formatedPrice;
    std::optional<std::string> beforeDiscountFormatedPrice;
    Action<> purchaseAction;
    Action<> statAction;
};

/// One row of a shop list.
struct StoreEntry : Record {
    std::string itemId;
    std::optional<ProductWrapper> wrapperRef;
    Ptr<OfferData> offerData;
    Ptr<OfferItemData> offerItemData;
    ProductCategory category = ProductCategory::heroes;
    float layoutSpacing = 0;
    bool isAvailableOnStart = false;
    bool isRealBuy = false;

    /// Throws for a row that was not made from a product.
    const ProductWrapper& wrapper() const { return wrapperRef.value(); }
};

} // namespace tw
