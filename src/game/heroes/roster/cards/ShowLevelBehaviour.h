#pragma once

#include "engine/animation/StateBehaviour.h"

namespace tw {

class CanvasGroup;

/// For a state of a hero card's animator: the card's "LevelText" fades in as the animated "Lock" fades out.
class ShowLevelBehaviour : public StateBehaviour {
    TW_CLASS(ShowLevelBehaviour, StateBehaviour);

    void onStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void onStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void onStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    Ref<CanvasGroup> _level;
    Ref<CanvasGroup> _lock;
};

} // namespace tw
