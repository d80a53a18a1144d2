/*
 * Keeps the list of tweens and moves them on with every `advanceAll`. `start` merely adds to the
 * list; `advance` counts the time, calls `_begin` for the step function once the delay has passed,
 * and feeds that function eased progress until `complete`. A tween that ends is marked first and
 * leaves the list when the pass is done.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/Console.h"
#include "engine/scene/Time.h"

namespace tw {
namespace {

List<Ptr<Tween>>& tweens() {
    static List<Ptr<Tween>> all;
    return all;
}

} // namespace

Tween::Tween(SceneObject& owner, Kind kind, TweenOptions options, Begin begin)
    : _owner(&owner),
      _kind(kind),
      _options(std::move(options)),
      _begin(std::move(begin)),
      _startFrame(Time::frameCount()) {}

void Tween::start(ObjectArg owner, Kind kind, TweenOptions options, Begin begin) {
    if (!owner) {
        return;
    }
    // Two tweens of one kind would write the same property in turn. `Value` tweens touch none, so
    // they may run side by side.
    for (const Ptr<Tween>& running : find(owner, {})) {
        if (kind != Kind::Value && running->_kind == kind) {
            running->stop();
        }
    }
    tweens().push_back(make<Tween>(*owner, kind, std::move(options), std::move(begin)));
}

List<Ptr<Tween>> Tween::find(ObjectArg owner, std::string_view name) {
    return tweens().filter([&](const Ptr<Tween>& tween) {
        return !tween->isOver() && tween->_owner == owner.get() && (name.empty() || tween->_options.name == name);
    });
}

void Tween::advanceAll() {
    // Callbacks may start tweens and so change the list, hence the snapshot.
    for (const Ptr<Tween>& tween : tweens().snapshot()) {
        try {
            tween->advance();
        } catch (...) {
            // Marked as over, or it would throw again on the next pass.
            tween->_over = true;
            Console::exception("tween " + tween->_options.name);
        }
    }
    // Dropping a tween can free the owners of its callbacks, so the list is whole before that happens.
    const List<Ptr<Tween>> before = tweens();
    tweens().removeIf([](const Ptr<Tween>& tween) { return tween->isOver(); });
}

void Tween::forgetAll() {
    const List<Ptr<Tween>> dropped = std::exchange(tweens(), {});
}

void Tween::stop() {
    _over = true;
    const bool swings = _kind == Kind::PunchScale || _kind == Kind::ShakePosition || _kind == Kind::ShakeRotation;
    // Progress 1 puts a swinging object back at its start. Before the delay is over there is no
    // step and nothing to put back.
    if (swings && _step) {
        _step(1);
    }
}

void Tween::advance() {
    if (isOver() || paused || !_owner->activeInHierarchy()) {
        return;
    }
    if (Time::frameCount() != _startFrame) {
        _elapsed += _options.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    }
    const float seconds = _elapsed - _options.delay;
    if (seconds < 0) {
        return;
    }
    if (!_step) {
        _step = _begin(*_owner);
        _options.onStart.callIfSet();
    }
    // `onStart` may have stopped this tween or destroyed its owner.
    if (isOver()) {
        return;
    }
    // A time of 0 ends even a looping tween at once, which keeps `progressAt` from dividing by
    // zero.
    if (_options.time <= 0 || (_options.loop == TweenLoopType::none && seconds >= _options.time)) {
        complete();
    } else {
        _step(progressAt(seconds));
    }
}

void Tween::complete() {
    _step(1);
    // The last step may itself stop the tween, and then `onComplete` is not called.
    if (!isOver()) {
        _over = true;
        _options.onComplete.callIfSet();
    }
}

float Tween::progressAt(float seconds) const {
    // With a time of 2, 2.5 seconds are 1.25 laps: `loop` gives 0.25, `pingPong` 0.75 on the way
    // back.
    const float laps = seconds / _options.time;
    const float fraction = _options.loop == TweenLoopType::pingPong ? math::pingPong(laps, 1) : math::repeat(laps, 1);
    return EaseCurve::getValue(_options.ease, 0, 1, fraction);
}

} // namespace tw
