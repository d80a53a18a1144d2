#pragma once

#include <string>

namespace tw {

/// A product of the device's store, with its localized price. All fields empty means that there is no price data.
/// An id ends in two dot-separated parts: the product's name and its price tier.
struct StoreProduct {
    std::string productId;
    std::string title;
    std::string formatedPrice;
    std::string currency;
    float price = 0;

    std::string priceTier() const;
    /// Empty for an id without a dot.
    std::string product() const;
    std::string toString() const;
};

} // namespace tw
