#pragma once

#include "engine/tween/Tweens.h"

#include <functional>

namespace tw {

/// One running tween, and the list of them all. The game uses `Tweens`.
class Tween : public virtual Object {
public:
    /// An object has at most one tween of each kind but `Value`.
    enum class Kind { Value, Move, Scale, Rotate, Fade, PunchScale, ShakePosition, ShakeRotation };
    /// Takes the eased progress, which is exactly 1 at the end.
    using Step = std::function<void(float progress)>;
    /// Called when the delay is over, to see where the object starts from.
    using Begin = std::function<Step(SceneObject& owner)>;

    Tween(SceneObject& owner, Kind kind, TweenOptions options, Begin begin);

    static void start(ObjectArg owner, Kind kind, TweenOptions options, Begin begin);
    /// An empty name finds all of the owner's.
    static List<Ptr<Tween>> find(ObjectArg owner, std::string_view name);
    static void advanceAll();
    static void forgetAll();

    void stop();

    bool paused = false;

private:
    bool isOver() const { return _over || !_owner; }
    void advance();
    void complete();
    float progressAt(float seconds) const;

    Ref<SceneObject> _owner;
    Kind _kind;
    TweenOptions _options;
    Begin _begin;
    Step _step;
    /// The time of the frame that started it had already passed.
    std::int64_t _startFrame;
    float _elapsed = 0;
    bool _over = false;
};

} // namespace tw
