/*
 * Hands parameter values to animators, moves animators to a given state and time, and runs
 * callbacks once an animator is initialized. Both loops of `broadcast` go through `set`, which
 * picks the setter by the parameter's type. `onReady` gives the coroutine `callWhenReady` to the
 * home thread helper.
 */
#include "game/gui/controls/animation/AnimatorExtension.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/threading/IHomeThreadHelper.h"

namespace tw::AnimatorExtension {
namespace {

// Both parameters are taken by value: the coroutine outlives the call that made it, and references
// would dangle after the first wait.
Routine callWhenReady(Ref<Animator> animator, Action<> callback) {
    while (animator && !animator->isInitialized()) {
        co_await nextFrame;
    }
    // The loop also ends when the animator is gone, and then the callback is dropped.
    if (animator) {
        callback.callIfSet();
    }
}

} // namespace

// The type must match the kind of value held, or the getter throws before the animator is touched.
void set(const Ref<Animator>& animator, const AnimatorParameter& parameter) {
    switch (parameter.type) {
    case AnimatorParameterType::Float:
        return animator->setFloat(parameter.name, parameter.floated());
    case AnimatorParameterType::Int:
        return animator->setInteger(parameter.name, parameter.inted());
    case AnimatorParameterType::Bool:
        return animator->setBool(parameter.name, parameter.booled());
    case AnimatorParameterType::Trigger:
        return animator->setTrigger(parameter.name);
    }
    throw Error("The animator parameter '" + parameter.name + "' is of no known kind");
}

void broadcast(ObjectArg target, const AnimatorParameter& parameter) {
    if (!target) {
        // The walk starts at the parent, as the loop below covers the object itself. If the parent
        // has no animator, the walk ends there, even if the grandparent has one.
        return;
    }
    // Only the animators that wrap the object without a break: a window's parameters stay off the screen beneath it.
    for (Ref<SceneObject> above = target->parent(); above; above = above->parent()) {
        const Ref<Animator> animator = above->getComponent<Animator>();
        if (!animator) {
            break;
        }
        set(animator, parameter);
    }
    for (const Ref<Animator>& below : target->getComponentsInChildren<Animator>()) {
        set(below, parameter);
    }
}

void forceState(const Ref<Animator>& animator, AnimatorName state, int layer) {
    animator->play(state, layer, 1);
}

void sync(const Ref<Animator>& animator, const Ref<Animator>& source, int layer,
          const std::optional<List<std::string>>& allowed) {
    if (!animator || !source) {
        return;
    }
    const AnimatorStateInfo state = source->currentState(layer);
    // Without a list any state is copied; an empty list matches none, so nothing is.
    if (!allowed || allowed->any([&](const std::string& name) { return state.isName(name); })) {
        animator->play(state.fullPathHash, layer, state.normalizedTime);
    }
}

bool isNameAndTime(const Ref<Animator>& animator, AnimatorName state, float normalizedTime) {
    const AnimatorStateInfo current = animator->currentState();
    return current.isName(state) && current.normalizedTime >= normalizedTime;
}

void onReady(const Ref<Animator>& animator, Action<> callback) {
    service<IHomeThreadHelper>()->executeCoroutine(callWhenReady(animator, std::move(callback)));
}

} // namespace tw::AnimatorExtension
