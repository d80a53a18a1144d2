#pragma once

#include "base/Delegate.h"
#include "engine/animation/EaseCurve.h"
#include "engine/math/Vec.h"
#include "engine/scene/SceneObject.h"

namespace tw {

enum class TweenLoopType { none, loop, pingPong };
TW_ENUM(TweenLoopType);

/// Written with designated initialisers, in this order: `{.time = 0.3f, .ignoreTimeScale = true}`.
struct TweenOptions {
    /// For stopping or finding it later.
    std::string name;
    float time = 1;
    float delay = 0;
    EaseCurveType ease = EaseCurveType::linear;
    TweenLoopType loop = TweenLoopType::none;
    bool ignoreTimeScale = false;
    /// When the delay is over.
    Action<> onStart;
    /// After the last value, when the tween no longer counts as running. Not for one that loops or is stopped.
    Action<> onComplete;
};

/// Changes over time that code starts. A tween belongs to an object: it waits while the object is inactive and goes
/// with it. Nothing is called from within the starting call; steps come with each frame's animation, and the last one
/// gives exactly the target. An empty object starts nothing.
namespace Tweens {

void value(ObjectArg owner, float from, float to, Action<float> onUpdate, TweenOptions options);
void value(ObjectArg owner, Vec3 from, Vec3 to, Action<Vec3> onUpdate, TweenOptions options);

// These start from what the object has when the delay is over, and replace its running tween of the same kind.
/// The local position, or a rectangle's anchored one.
void moveTo(ObjectArg object, Vec3 position, TweenOptions options);
void scaleTo(ObjectArg object, Vec3 scale, TweenOptions options);
/// Local Euler angles, each the shorter way round.
void rotateTo(ObjectArg object, Vec3 degrees, TweenOptions options);
/// About the object's own axes; 360 is a full turn.
void rotateBy(ObjectArg object, Vec3 degrees, TweenOptions options);
/// The alpha of a rectangle's canvas group, which is added when missing.
void fadeTo(ObjectArg object, float alpha, TweenOptions options);

// These swing by up to `amount`, die away, and put the object back as it was, also when stopped.
void punchScale(ObjectArg object, Vec3 amount, TweenOptions options);
void shakePosition(ObjectArg object, Vec3 amount, TweenOptions options);
void shakeRotation(ObjectArg object, Vec3 degrees, TweenOptions options);

// Without a name these mean all of the object's tweens.
void stop(ObjectArg owner, std::string_view name = {});
void pause(ObjectArg owner, std::string_view name = {});
void resume(ObjectArg owner, std::string_view name = {});
/// Delayed and paused tweens count.
bool isRunning(ObjectArg owner, std::string_view name = {});

} // namespace Tweens

} // namespace tw
