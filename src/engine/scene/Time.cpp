/*
 * Holds the times of the current frame in one shared state. `start` resets it, `beginFrame` moves
 * it on once per frame, and the getters return what was stored, except `realtime`, which reads the
 * clock. Sums are kept as doubles and narrowed to float only on return.
 */
#include "engine/scene/Time.h"

#include "base/Clock.h"
#include "engine/scene/SceneInternals.h"

namespace tw::Time {

namespace {

/// After a stall or a suspension the world steps on by no more than this, instead of jumping.
constexpr double kLongestStep = 1.0 / 3;

struct State {
    Ptr<IClock> clock;
    TimeSpan start;
    double time = 0;
    double unscaledTime = 0;
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    float scale = 1;
    std::int64_t frameCount = 0;
} state;

double secondsSinceStart() {
    return state.clock ? (state.clock->steady() - state.start).totalSeconds() : 0;
}

} // namespace

float deltaTime() {
    return static_cast<float>(state.deltaTime);
}

float unscaledDeltaTime() {
    return static_cast<float>(state.unscaledDeltaTime);
}

float time() {
    return static_cast<float>(state.time);
}

float unscaledTime() {
    return static_cast<float>(state.unscaledTime);
}

float realtime() {
    return static_cast<float>(secondsSinceStart());
}

std::int64_t frameCount() {
    return state.frameCount;
}

float timeScale() {
    return state.scale;
}

void setTimeScale(float scale) {
    // NaN fails the comparison too, so it becomes 0 just as negative values do.
    state.scale = scale > 0 ? scale : 0;
}

const Ptr<IClock>& clock() {
    return state.clock;
}

void internal::start(Ptr<IClock> clock) {
    state = {};
    // The clock must be read before it is moved from in the next line.
    state.start = clock ? clock->steady() : TimeSpan();
    state.clock = std::move(clock);
}

void internal::beginFrame() {
    const double now = secondsSinceStart();
    // `unscaledTime` still holds the previous frame's value here, so the difference comes before
    // the update.
    state.unscaledDeltaTime = now - state.unscaledTime;
    state.unscaledTime = now;
    // The cap applies before the scale: a stall of 2 s at scale 0.5 adds 1/6 s of game time, while
    // the unscaled step stays 2 s.
    state.deltaTime = std::min(state.unscaledDeltaTime, kLongestStep) * state.scale;
    state.time += state.deltaTime;
    ++state.frameCount;
}

double internal::exactTime() {
    return state.time;
}

double internal::exactUnscaledTime() {
    return state.unscaledTime;
}

} // namespace tw::Time
