#pragma once

// State behaviours that move what a clip cannot know in advance. Code sets a `target`; a graph names a `targetPath`
// below the animator, or "." for the animator's own object.

#include "engine/animation/StateBehaviour.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace tw {

class RectTransform;

/// Turns the target to `angles`, the short way round, in `duration` real seconds.
class Rotation : public StateBehaviour {
    TW_CLASS(Rotation, StateBehaviour);

    static float minimumAxisRotation(float start, float end);

    float duration = 1;
    Vec3 angles;
    Ref<Transform> target;
    std::string targetPath;

    void onStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void onStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void onStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    Vec3 _startAngles;
    float _startTime = 0;
    bool _done = false;
};

/// Resizes the target as the state plays. It lasts `duration` when it is one second long and its speed is "Speed".
class SizeDelta : public StateBehaviour {
    TW_CLASS(SizeDelta, StateBehaviour);

    Ref<RectTransform> target;
    std::string targetPath;
    float duration = 1;
    Vec2 start;
    Vec2 end;

    void onStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void onStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void onStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    float _speed = 0;
};

/// Beside an animator: where `Transaction` takes it, which code sets, and how far along it is, which the clip drives.
class TransactionAnimatorHelper : public Component {
    TW_CLASS(TransactionAnimatorHelper, Component);

    float transactionAmount = 0;
    Vec3 newPosition;
};

/// Moves the animator's rectangle as its `TransactionAnimatorHelper` says.
class Transaction : public StateBehaviour {
    TW_CLASS(Transaction, StateBehaviour);

    void onStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void onStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void onStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    Ref<TransactionAnimatorHelper> _transactionHelper;
    Vec2 _startPosition;
    Vec2 _endPosition;
};

} // namespace tw
