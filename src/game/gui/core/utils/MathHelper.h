#pragma once

#include <optional>
#include <string>

#include "game/data/mercenary/MarketRecords.h"

namespace tw {

/// From the mercenary settings: "merc_coefs" and the two ends of "holder_coef_range".
struct RentCoefficients {
    float hire_1 = 0;
    float hire_2 = 0;
    float hire_3 = 0;
    float lowFactor = 1;
    float highFactor = 1;
};

/// Formulas that windows work out on the device.
namespace MathHelper {

/// What a won war takes from a clan's stash; 0 unless all the coefficients are positive.
int captureStashValue(int targetClanStash, float coef1, float coef2, float coef3);

/// The caller passes the mercenary settings it already holds: this shared helper knows no feature's catalogue.
RentPrice getRentRange(int weight, const RentCoefficients& coefficients);

/// The store's price text with the price before the discount in place of its figure. None for a rate outside 1 to 99
/// or a text without exactly one figure.
std::optional<std::string> getBeforeDiscountFormatedPrice(const std::string& formatedPrice, float price,
                                                          int discountRate);

} // namespace MathHelper

} // namespace tw
