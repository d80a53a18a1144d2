#include "engine/scene/Application.h"

#include "engine/scene/Console.h"
#include "engine/scene/SceneInternals.h"

namespace tw::Application {

namespace {

struct State {
    Event<bool> onPause;
    Event<> onQuit;
    bool paused = false;
    bool quitting = false;
    int targetFrameRate = 60;
    int loading = 0;
} state;

} // namespace

Event<bool>& onPause() {
    return state.onPause;
}

Event<>& onQuit() {
    return state.onQuit;
}

bool isPaused() {
    return state.paused;
}

void setPaused(bool paused) {
    if (std::exchange(state.paused, paused) == paused) {
        return;
    }
    try {
        state.onPause(paused);
    } catch (...) {
        Console::exception(paused ? "the pause notice" : "the resume notice");
    }
}

void quit() {
    state.quitting = true;
}

bool isQuitting() {
    return state.quitting;
}

int targetFrameRate() {
    return state.targetFrameRate;
}

void setTargetFrameRate(int framesPerSecond) {
    state.targetFrameRate = framesPerSecond;
}

LoadingPace::LoadingPace() {
    ++state.loading;
}

LoadingPace::~LoadingPace() {
    --state.loading;
}

bool isLoading() {
    return state.loading > 0;
}

void internal::raiseQuit() {
    quit();
    try {
        state.onQuit();
    } catch (...) {
        Console::exception("the quit notice");
    }
}

void internal::reset() {
    // The holders of a loading pace release it themselves, perhaps later.
    const int loading = state.loading;
    state = {};
    state.loading = loading;
}

} // namespace tw::Application
