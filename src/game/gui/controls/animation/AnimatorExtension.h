#pragma once

#include "base/Delegate.h"
#include "engine/scene/SceneObject.h"
#include "game/gui/controls/animation/AnimatorParameter.h"

namespace tw {

class Animator;

/// What the interface keeps asking of animators.
namespace AnimatorExtension {

void set(const Ref<Animator>& animator, const AnimatorParameter& parameter);
/// To the animators above the object, and to the active ones on and below it.
void broadcast(ObjectArg target, const AnimatorParameter& parameter);
/// Shows the state's last pose. The layer -1 is the first that has such a state.
void forceState(const Ref<Animator>& animator, AnimatorName state, int layer = -1);
/// Puts the animator where the source is, unless that is in none of the `allowed` states.
void sync(const Ref<Animator>& animator, const Ref<Animator>& source, int layer,
          const std::optional<List<std::string>>& allowed = {});
/// Whether the first layer is in that state and has come at least so far.
bool isNameAndTime(const Ref<Animator>& animator, AnimatorName state, float normalizedTime);
/// In a later dispatcher step, once the animator runs; never if it is destroyed first.
void onReady(const Ref<Animator>& animator, Action<> callback);

} // namespace AnimatorExtension
} // namespace tw
