#pragma once

#include "base/Event.h"

#include <string>

namespace tw {

class IBattleParameters;

/// One side's rage meter.
class BattleGeneratorRage final : public virtual Object {
public:
    static constexpr float MinRageValue = 0;
    static constexpr float MaxRageValue = 100;

    explicit BattleGeneratorRage(Ptr<IBattleParameters> parameters) : _battleParameters(std::move(parameters)) {}

    /// (new value, change without its bonus, whether to show it at once rather than with the hit)
    Event<float, float, bool> onRageChange;

    float rageValue() const { return _rageValue; }
    bool isMaxRage() const { return _rageValue >= MaxRageValue; }

    void addRage(float rage, float additionalRageCoef, bool showImmediately);
    void useRage();

    /// What a hero's side earns when a hero of level `attackerLevel` hurts it in the segment's step `stepCount`.
    float calculateRage(bool isSpecial, float damage, float baseDamage, int stepCount, int attackerLevel,
                        int rarity) const;

    /// The last addition and its bonus: "+ 7 + 3".
    std::string getRageDescription() const;

private:
    Ptr<IBattleParameters> _battleParameters;
    float _rageValue = 0;
    float _lastBaseRage = 0;
    float _lastAdditionalRage = 0;
};

} // namespace tw
