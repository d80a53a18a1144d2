/*
 * Records an animator's layers and parameter values when the component is disabled, and plays them
 * back when it is enabled. Bools that arrive while the animator is not initialized wait in a map
 * of their own. `restore` empties all three stores as it reads them, so a second call without a
 * new recording changes nothing.
 */
#include "game/gui/controls/animation/AnimatorPreserves.h"

#include "engine/animation/Animator.h"
#include "game/gui/controls/animation/AnimatorExtension.h"

namespace tw {

TW_TABLE(AnimatorPreserves) {}

void AnimatorPreserves::SetBool(AnimatorName id, bool value) {
    const Ref<Animator> animator = getComponent<Animator>();
    if (animator->isInitialized()) {
        animator->setBool(id, value);
    } else {
        _parametersDisabled.set(id.hash(), value);
    }
}

void AnimatorPreserves::saveState() {
    const Ref<Animator> animator = getComponent<Animator>();
    // Leftovers of an earlier recording would otherwise be replayed beside the new one.
    // `_parametersDisabled` is left alone, since its values have not reached the animator yet.
    _animatorStates.clear();
    _parameters.clear();
    for (int layer = 0; layer < animator->layerCount(); ++layer) {
        const AnimatorStateInfo state = animator->currentState(layer);
        _animatorStates.push_back({state.shortNameHash, state.normalizedTime, animator->layerWeight(layer)});
    }
    for (const AnimatorParameterInfo& info : animator->parameters()) {
        if (info.type == AnimatorParameterType::Float) {
            _parameters.push_back(AnimatorParameter::floating(info.name, animator->getFloat(info.nameHash)));
        } else if (info.type == AnimatorParameterType::Int) {
            // Built by hand, as there is no factory for ints; the tag and the int must agree for
            // `inted` to work later.
            _parameters.push_back({info.name, info.type, animator->getInteger(info.nameHash)});
        } else if (info.type == AnimatorParameterType::Bool) {
            _parameters.push_back(AnimatorParameter::booling(info.name, animator->getBool(info.nameHash)));
        }
        // A trigger holds no value to bring back. It is passed over rather than refused, which would lose every
        // parameter after it.
    }
}

void AnimatorPreserves::restore() {
    const Ref<Animator> animator = getComponent<Animator>();
    for (const AnimatorParameter& parameter : std::exchange(_parameters, {})) {
        AnimatorExtension::set(animator, parameter);
    }
    // Comes after the recorded values so that a waiting bool overwrites them: recorded true, then
    // `SetBool` with false, ends as false.
    for (const auto& [id, value] : std::exchange(_parametersDisabled, {})) {
        animator->setBool(id, value);
    }
    const List<LayerParameters> states = std::exchange(_animatorStates, {});
    for (int layer = 0; layer < states.count(); ++layer) {
        // The index in the list is the layer number, because `saveState` pushes one entry for each
        // layer from 0 upwards.
        animator->play(states[layer].shortNameHash, layer, states[layer].normalizedTime);
        animator->setLayerWeight(layer, states[layer].weight);
    }
}

} // namespace tw
