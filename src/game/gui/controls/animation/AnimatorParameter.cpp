/*
 * Builds parameters whose type tag and held value agree, and words them for messages. `ToString`
 * reads the value through the getter for the tag, so a mismatched pair throws here too.
 */
#include "game/gui/controls/animation/AnimatorParameter.h"

#include "base/Format.h"

namespace tw {

AnimatorParameter AnimatorParameter::booling(std::string name, bool value) {
    return {std::move(name), AnimatorParameterType::Bool, value};
}

// The value stays `std::monostate`, so each of the three getters throws for a trigger.
AnimatorParameter AnimatorParameter::triggerring(std::string name) {
    return {std::move(name), AnimatorParameterType::Trigger, {}};
}

AnimatorParameter AnimatorParameter::floating(std::string name, float value) {
    return {std::move(name), AnimatorParameterType::Float, value};
}

std::string AnimatorParameter::ToString() const {
    switch (type) {
    case AnimatorParameterType::Float:
        return format("'{0}' float of '{1}'", name, floated());
    case AnimatorParameterType::Int:
        return format("'{0}' int of '{1}'", name, inted());
    case AnimatorParameterType::Bool:
        return format("'{0}' bool of '{1}'", name, booled());
    case AnimatorParameterType::Trigger:
        return format("'{0}' trigger", name);
    }
    // Reached just for a tag outside the four kinds, which gives an empty text where
    // `AnimatorExtension::set` throws.
    return {};
}

} // namespace tw
