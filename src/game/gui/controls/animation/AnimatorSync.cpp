/*
 * Keeps one list of animators for each state, shared by the whole program, and starts a newcomer
 * at the time of the list's first member. `AnimatorSyncBehaviour` feeds the lists from the state's
 * entry and exit, and `reset` drops them all.
 */
#include "game/gui/controls/animation/AnimatorSync.h"

#include "engine/animation/Animator.h"

namespace tw {
namespace {

/// By the state's full path, in the order of registration.
OrderedMap<int, List<Ref<Animator>>>& registry() {
    static OrderedMap<int, List<Ref<Animator>>> animators;
    return animators;
}

} // namespace

void AnimatorSync::registerAnimator(const Ref<Animator>& animator, const AnimatorStateInfo& state) {
    List<Ref<Animator>>& animators = registry()[state.fullPathHash];
    // An animator already listed keeps its place, so the order still tells who came first.
    if (!animators.contains(animator)) {
        animators.push_back(animator);
    }
    // The first member sets the time, so those destroyed, switched off or in another state have to
    // go before it is read. With A at 0.4 in front, B starts at 0.4.
    animators.removeIf([&](const Ref<Animator>& other) {
        return !other || !other->isActiveAndEnabled() ||
               other->currentState(SyncLayer).fullPathHash != state.fullPathHash;
    });
    if (animators.count() > 1) {
        animator->play(state.fullPathHash, SyncLayer, animators.front()->currentState(SyncLayer).normalizedTime);
    }
}

void AnimatorSync::deregister(const Ref<Animator>& animator, const AnimatorStateInfo& state) {
    // The lookup adds an empty list for an unknown state; the check below erases it again. After
    // that the reference is dead.
    List<Ref<Animator>>& animators = registry()[state.fullPathHash];
    animators.remove(animator);
    if (animators.empty()) {
        registry().erase(state.fullPathHash);
    }
}

void AnimatorSync::reset() {
    registry().clear();
}

TW_TABLE(AnimatorSyncBehaviour) {}

void AnimatorSyncBehaviour::onStateEnter(Animator& animator, const AnimatorStateInfo& state, int) {
    _skipOne = !_skipOne;
    if (_skipOne) {
        AnimatorSync::registerAnimator(&animator, state);
    }
}

void AnimatorSyncBehaviour::onStateExit(Animator& animator, const AnimatorStateInfo& state, int) {
    AnimatorSync::deregister(&animator, state);
}

} // namespace tw
