#include "game/gui/core/utils/MathHelper.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Regex.h"
#include "base/Text.h"
#include "engine/math/Scalar.h"
#include "game/core/Utils.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/localization/ILocalization.h"

namespace tw {
namespace {

/// With two decimals, and the separators of the player's language, in which the store writes the price beside it.
/// Every language the game ships in has a format here (the others write as English does), so there is no failure to
/// report.
std::string formatAmount(float amount) {
    static const StringMap<std::string> kGroupSeparators{
        {"de", "."}, {"es", "."}, {"id", "."},      {"it", "."},      {"nl", "."},
        {"pt", "."}, {"tr", "."}, {"fr", "\u00A0"}, {"pl", "\u00A0"}, {"ru", "\u00A0"},
    };
    const std::string english = toString(amount, "N2");
    const std::string* separator = kGroupSeparators.find(service<ILocalization>()->currentLocale().substr(0, 2));
    if (!separator) {
        return english;
    }
    const List<std::string> parts = text::split(english, '.');
    return text::replace(parts.front(), ",", *separator) + ',' + parts.back();
}

} // namespace

int MathHelper::captureStashValue(int targetClanStash, float coef1, float coef2, float coef3) {
    if (coef1 <= 0 || coef2 <= 0 || coef3 <= 0) {
        return 0;
    }
    const auto stash = static_cast<float>(targetClanStash);
    return roundToInt(stash * (std::atan(stash / coef1 * math::kDegToRad) / coef2 + coef3));
}

RentPrice MathHelper::getRentRange(int weight, const RentCoefficients& coefficients) {
    const float fair =
        std::pow(static_cast<float>(weight), coefficients.hire_2) * coefficients.hire_1 + coefficients.hire_3;
    return {fair, ceilToInt(fair * coefficients.lowFactor), ceilToInt(fair * coefficients.highFactor)};
}

std::optional<std::string> MathHelper::getBeforeDiscountFormatedPrice(const std::string& formatedPrice, float price,
                                                                      int discountRate) {
    static const Regex kFigure(R"(\d+.*\d+|\d+)");
    const std::vector<RegexMatch> figures = kFigure.matches(formatedPrice);
    if (discountRate < 1 || discountRate > 99 || figures.size() != 1) {
        return std::nullopt;
    }
    const float before = Utils::simplifyCurrency(price * 100 / static_cast<float>(100 - discountRate));
    return text::replace(formatedPrice, figures.front().value(), formatAmount(before));
}

} // namespace tw
