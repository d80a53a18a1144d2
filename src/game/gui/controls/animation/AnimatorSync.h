#pragma once

#include "engine/animation/StateBehaviour.h"

namespace tw {

/// Keeps animators that play the same state in step with the one that has played it longest.
namespace AnimatorSync {

inline constexpr int SyncLayer = 0;

/// Joins the state's list and is put in step with its first member (`register` is a reserved word).
void registerAnimator(const Ref<Animator>& animator, const AnimatorStateInfo& state);
void deregister(const Ref<Animator>& animator, const AnimatorStateInfo& state);
void reset();

} // namespace AnimatorSync

/// Has `AnimatorSync` look after its state.
class AnimatorSyncBehaviour : public StateBehaviour {
    TW_CLASS(AnimatorSyncBehaviour, StateBehaviour);

    void onStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void onStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    /// Being put in step enters the state once more.
    bool _skipOne = false;
};

} // namespace tw
