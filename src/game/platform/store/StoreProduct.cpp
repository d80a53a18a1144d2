/*
 * Reads the product name and the price tier from the end of a product id, and formats a product
 * for the log.
 */
#include "game/platform/store/StoreProduct.h"

#include "base/Format.h"
#include "base/Text.h"

namespace tw {

std::string StoreProduct::priceTier() const {
    // "app.gems.tier5" gives "tier5"; an id without a dot is returned whole.
    return text::split(productId, '.').back();
}

std::string StoreProduct::product() const {
    const List<std::string> parts = text::split(productId, '.');
    // The part before the last: "app.gems.tier5" gives "gems".
    return parts.count() < 2 ? std::string() : parts[parts.count() - 2];
}

std::string StoreProduct::toString() const {
    return format("productId: {0}\ntitle: {1}\nformatedPrice: {2}\ncurrency: {3}\nprice: {4}", productId, title,
                  formatedPrice, currency, price);
}

} // namespace tw
