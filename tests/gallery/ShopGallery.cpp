#include "gallery/Gallery.h"
#include "game/core/ioc/TheGame.h"
#include "game/store/StoreHelper.h"
#include "game/store/catalogue/IStoreConfigReader.h"
#include "game/store/purchases/IStoreBinding.h"
#include "game/store/subscriptions/SubscribePromoPresenter.h"

namespace tw {
namespace {

/// What start-up asks the device's store for, so that the cards have their prices.
void fetchProducts() {
    StringMap<bool> products;
    const Ptr<StoreConfig> config = service<IStoreConfigReader>()->getConfig();
    for (const auto& [id, item] : config->items) {
        products.set(id, item->type == StoreItemType::subscription);
    }
    service<IStoreBinding>()->fetchProducts(products, [](bool, const std::string&) {});
}

void openShop(ProductCategory category) {
    fetchProducts();
    StoreHelper::showStore(category);
}

} // namespace

GALLERY(ShopCategoriesWindow) {
    fetchProducts();
    StoreHelper::showAnyCategoryStore();
}

GALLERY_VARIANT(ShopWindow, Chests) {
    openShop(ProductCategory::heroes);
}

GALLERY_VARIANT(ShopWindow, Diamonds) {
    openShop(ProductCategory::premium);
}

GALLERY_VARIANT(ShopWindow, Gold) {
    openShop(ProductCategory::gold);
}

GALLERY_VARIANT(ShopWindow, Shipyard) {
    openShop(ProductCategory::ship);
}

GALLERY_VARIANT(ShopWindow, Shares) {
    openShop(ProductCategory::prem_subscription);
}

GALLERY(SubscribePromoWindow) {
    fetchProducts();
    SubscribePromoPresenter::showPromo("share", "captain", GOSubscriptionOffer::Types::promo);
}

} // namespace tw
