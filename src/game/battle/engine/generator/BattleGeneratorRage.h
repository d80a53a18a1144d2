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

    /// (new value, change without its bonus, the description, whether to show it at once rather than with the hit)
    Event<float, float, const std::string&, bool> onRageChange;
    /// After a change that leaves the meter full.
    Event<> onRageMax;

    /// Nothing sets the meter but its additions and its spending, so it has no setter.
    float rageValue() const { return _rageValue; }
    bool isMaxRage() const { return _rageValue >= MaxRageValue; }

    void addRage(float rage, float additionalRageCoef, bool showImmediately);
    void useRage();

    /// What a hero's side earns when a hero of level `attackerLevel` hurts it in the segment's step `stepCount`.
    float calculateRage(bool isSpecial, float damage, float baseDamage, int stepCount, int attackerLevel,
                        int rarity) const;

    /// The last addition and its bonus: "+ 7 + 3".
    std::string getRageDescription() const;
    /// Tells of the meter's value after a change.
    void rageEvent(float changeValue, bool showImmediately);

private:
    Ptr<IBattleParameters> _battleParameters;
    float _rageValue = 0;
    float _lastBaseRage = 0;
    float _lastAdditionalRage = 0;
};

} // namespace tw
