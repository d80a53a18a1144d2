#pragma once

#include "engine/animation/AnimatorTypes.h"

#include <variant>

namespace tw {

/// One value for an animator's parameter, or one pull of its trigger.
struct AnimatorParameter {
    static AnimatorParameter booling(std::string name, bool value);
    static AnimatorParameter triggerring(std::string name);
    static AnimatorParameter floating(std::string name, float value);

    /// These throw for a value of another kind.
    bool booled() const { return std::get<bool>(value); }
    int inted() const { return std::get<int>(value); }
    float floated() const { return std::get<float>(value); }
    std::string ToString() const;

    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    std::variant<std::monostate, bool, int, float> value;
};

namespace Parameters {

/// The bool by which a hero card shows that the hero can be upgraded.
inline constexpr char Upgradable[] = "upgradable";

} // namespace Parameters
} // namespace tw
