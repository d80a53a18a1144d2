#include "game/battle/engine/generator/BattleGeneratorRage.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "game/battle/engine/model/IBattleParameters.h"

#include <cmath>

namespace tw {
namespace {

/// Damage grows by this much with each level, and is scaled back to level 1 before it becomes rage.
constexpr float kGrowthPerLevel = 1.052267f;
constexpr float kReferenceDamage = 50;

float power(float base, int exponent) {
    return static_cast<float>(std::pow(double{base}, exponent));
}

std::string signedAmount(float amount) {
    return format("{0} {1}", amount > 0 ? "+" : "—", saturateToInt(std::abs(amount)));
}

} // namespace

void BattleGeneratorRage::addRage(float rage, float additionalRageCoef, bool showImmediately) {
    _lastBaseRage = rage;
    _lastAdditionalRage = rage * additionalRageCoef;
    // In a very long segment the amount overflows, and the sum is no number: that fills the meter.
    _rageValue = std::fmax(MinRageValue, std::fmin(_rageValue + rage + _lastAdditionalRage, MaxRageValue));
    rageEvent(rage, showImmediately);
}

void BattleGeneratorRage::useRage() {
    const float spent = std::exchange(_rageValue, MinRageValue);
    rageEvent(-spent, true);
}

void BattleGeneratorRage::rageEvent(float changeValue, bool showImmediately) {
    onRageChange(_rageValue, changeValue, getRageDescription(), showImmediately);
    if (isMaxRage()) {
        onRageMax();
    }
}

float BattleGeneratorRage::calculateRage(bool isSpecial, float damage, float baseDamage, int stepCount,
                                         int attackerLevel, int rarity) const {
    if (damage == 0 || isSpecial) {
        return 0;
    }
    const BattleParametersData& tuning = *_battleParameters->parameters();
    // A rarity that the tuning leaves out, such as the developers' own, changes nothing.
    const float rarityFactor = tuning.rageRarityFactor.hasIndex(rarity) ? tuning.rageRarityFactor[rarity] : 1;
    const float forTime = tuning.rageConst * power(tuning.rageIncrFactor, stepCount - 1);
    const float forDamage = tuning.rageDamageFactor * baseDamage * kReferenceDamage /
                            (power(kGrowthPerLevel, attackerLevel - 1) * kReferenceDamage) / rarityFactor;
    return forTime + forDamage;
}

std::string BattleGeneratorRage::getRageDescription() const {
    if (std::abs(_lastBaseRage) < 1 && std::abs(_lastAdditionalRage) < 1) {
        return {};
    }
    return format("{0} {1}", signedAmount(_lastBaseRage),
                  _lastAdditionalRage == 0 ? std::string() : signedAmount(_lastAdditionalRage));
}

} // namespace tw
