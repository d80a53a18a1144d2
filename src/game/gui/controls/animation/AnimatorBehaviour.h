#pragma once

// State behaviours that set a parameter and send a message at chosen points of their state.

#include "engine/animation/StateBehaviour.h"
#include "game/gui/controls/animation/AnimatorParameter.h"

namespace tw {

class AnimatorController;

/// Broadcasts its parameter from the animator's object, and calls the method `_messageName` there. Each happens once
/// for each entry: at its normalized time, or else when the state is left.
class AnimatorBehaviour : public StateBehaviour {
    TW_CLASS(AnimatorBehaviour, StateBehaviour);

    void onStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void onStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void checkContent(const Animator& animator) const override;

protected:
    /// None without a name.
    std::optional<AnimatorParameter> serializedParameter() const;
    virtual void fire(Animator& animator);

private:
    void fireOnce(Animator& animator);
    void sendOnce(const Animator& animator);

    AnimatorParameterType _parameterType = AnimatorParameterType::Bool;
    std::string _parameterName;
    bool _bool = false;
    int _int = 0;
    float _float = 0;
    float _triggerAt = 0;
    std::string _messageName;
    float _triggerMessageAt = 0;

    bool _fired = false;
    bool _sent = false;
};

/// Sets the parameter on its own animator only.
class AnimatorChangeParameterBehaviour : public AnimatorBehaviour {
    TW_CLASS(AnimatorChangeParameterBehaviour, AnimatorBehaviour);

protected:
    void fire(Animator& animator) override;
};

/// Sets and saves the parameter through the nearest `AnimatorController`. With a `_groupName` it joins that group
/// instead, or reports itself done, the parameter then being the group's closing one.
class AnimatorControllerBehaviour : public AnimatorBehaviour {
    TW_CLASS(AnimatorControllerBehaviour, AnimatorBehaviour);

    enum class GroupAction { Add, Remove };

    bool isGroup() const { return !_groupName.empty(); }
    void onStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;

protected:
    void fire(Animator& animator) override;

private:
    std::string _groupName;
    GroupAction _groupAction = GroupAction::Add;
    /// In milliseconds; below 1, the interface's default.
    int _startDiff = 0;
    Ref<AnimatorController> _animatorController;
};
TW_ENUM(AnimatorControllerBehaviour::GroupAction);

} // namespace tw
