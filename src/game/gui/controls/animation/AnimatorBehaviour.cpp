/*
 * Ties parameters and messages to points in an animator state. The base class watches the state's
 * normalized time and uses two flags to act once for each entry, with the exit as the last chance.
 * Subclasses override fire to choose where the parameter goes: to the whole object by broadcast,
 * to one animator, or through an AnimatorController and its groups.
 */
#include "game/gui/controls/animation/AnimatorBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipEvent.h"
#include "game/gui/controls/animation/AnimatorController.h"
#include "game/gui/controls/animation/AnimatorExtension.h"
#include "game/gui/core/style/GUIConstant.h"
#include "game/gui/core/style/GUISettings.h"

namespace tw {

TW_FIELDS(AnimatorBehaviour, _parameterType, _parameterName, _bool, _int, _float, _triggerAt, _messageName,
          _triggerMessageAt);

void AnimatorBehaviour::onStateUpdate(Animator& animator, const AnimatorStateInfo& state, int) {
    // With _triggerAt at 0.8, an update at 0.5 does nothing, one at 0.85 fires, and later ones are
    // stopped by the flag. At the default of 0 the first update fires.
    if (state.normalizedTime >= _triggerAt) {
        fireOnce(animator);
    }
    if (state.normalizedTime >= _triggerMessageAt) {
        sendOnce(animator);
    }
}

void AnimatorBehaviour::onStateExit(Animator& animator, const AnimatorStateInfo&, int) {
    // Makes up for whatever the updates did not reach. The flags are cleared only afterwards, for
    // the next entry; cleared first, they would let both happen twice.
    fireOnce(animator);
    sendOnce(animator);
    _fired = false;
    _sent = false;
}

void AnimatorBehaviour::checkContent(const Animator& animator) const {
    if (!_messageName.empty() && !hasMessageReceiver(*animator.object(), _messageName)) {
        throw Error("No component of '" + animator.object()->name() + "' takes the message '" + _messageName + "'");
    }
}

std::optional<AnimatorParameter> AnimatorBehaviour::serializedParameter() const {
    if (_parameterName.empty()) {
        return std::nullopt;
    }
    switch (_parameterType) {
    case AnimatorParameterType::Bool:
        return AnimatorParameter::booling(_parameterName, _bool);
    case AnimatorParameterType::Float:
        return AnimatorParameter::floating(_parameterName, _float);
    case AnimatorParameterType::Int:
        return AnimatorParameter{_parameterName, _parameterType, _int};
    // Any other type is a trigger, which has no value to carry.
    default:
        return AnimatorParameter::triggerring(_parameterName);
    }
}

void AnimatorBehaviour::fireOnce(Animator& animator) {
    // The flag is set before the call, so a fire that leads back here does not repeat itself.
    if (!std::exchange(_fired, true)) {
        fire(animator);
    }
}

void AnimatorBehaviour::sendOnce(const Animator& animator) {
    if (!std::exchange(_sent, true) && !_messageName.empty()) {
        // A message without a receiver raises an error here as well, instead of getting lost.
        checkContent(animator);
        sendMessage(*animator.object(), _messageName);
    }
}

void AnimatorBehaviour::fire(Animator& animator) {
    if (const std::optional<AnimatorParameter> parameter = serializedParameter()) {
        AnimatorExtension::broadcast(&animator, *parameter);
    }
}

TW_TABLE(AnimatorChangeParameterBehaviour) {}

void AnimatorChangeParameterBehaviour::fire(Animator& animator) {
    if (const std::optional<AnimatorParameter> parameter = serializedParameter()) {
        AnimatorExtension::set(&animator, *parameter);
    }
}

TW_ENUM_VALUES(AnimatorControllerBehaviour::GroupAction, Add, Remove);
TW_FIELDS(AnimatorControllerBehaviour, _groupName, _groupAction, _startDiff);

void AnimatorControllerBehaviour::onStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    const Ref<SceneObject> parent = animator.object()->parent();
    // The search starts at the parent, so a controller further up wins over one on the animator's
    // own object.
    const Ref<AnimatorController> above = parent ? parent->getComponentInParent<AnimatorController>() : nullptr;
    _animatorController = above ? above : animator.getComponent<AnimatorController>();
    if (_animatorController && isGroup() && _groupAction == GroupAction::Add) {
        const int startDiff = _startDiff > 0 ? _startDiff : GUIConstant::settings()->animation.startNextAfterMs;
        // Joining happens on entry, not in fire, so the group knows its members before they report
        // themselves done.
        _animatorController->registerGroupMember(_groupName, &animator, startDiff);
    }
}

void AnimatorControllerBehaviour::fire(Animator&) {
    if (!_animatorController) {
        return;
    }
    if (!isGroup()) {
        _animatorController->setParameter(serializedParameter(), true);
    } else if (_groupAction == GroupAction::Remove) {
        // Every member passes its parameter, but the controller uses only that of the last one to
        // finish.
        _animatorController->deregisterGroupMember(_groupName, serializedParameter());
    }
}

} // namespace tw
