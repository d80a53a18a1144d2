#pragma once

// State behaviours that tell somebody of their state: the log, the player's ears, a hero card.

#include "engine/animation/StateBehaviour.h"

namespace tw {

class IStaminaRecovery;

/// For finding faults in a graph: logs, as errors, the alpha of the animator's canvas group all through the state.
class Log : public StateBehaviour {
    TW_CLASS(Log, StateBehaviour);

    static constexpr char LogTag[] = "AnimatorState";

    /// When set, only an object of this name logs.
    std::string onlyName;

    void onStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void onStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void onStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    void write(const Animator& animator, std::string_view step) const;
};

/// Plays an interface sound when the state is entered.
class PlaySoundBehavior : public StateBehaviour {
    TW_CLASS(PlaySoundBehavior, StateBehaviour);

    std::string SoundName;

    void onStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

/// Fills the `IStaminaRecovery` beside the animator as the state plays, or empties it while "Recovering" is set.
class Recovery : public StateBehaviour {
    TW_CLASS(Recovery, StateBehaviour);

    void onStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void onStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void onStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    Ref<IStaminaRecovery> _stamina;
    bool _recovering = false;
};

} // namespace tw
