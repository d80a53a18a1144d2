#include "engine/scene/Application.h"

#include "engine/scene/Console.h"
#include "engine/scene/SceneInternals.h"

#include <condition_variable>
#include <mutex>
#include <thread>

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

/// Apart from the rest of the state, because other threads touch it and a reset must not.
struct Hurry {
    std::mutex mutex;
    std::condition_variable arrived;
    bool isHurried = false;
} hurry;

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

void hurryNextFrame() {
    {
        const std::lock_guard lock(hurry.mutex);
        hurry.isHurried = true;
    }
    hurry.arrived.notify_one();
}

bool waitForNextFrame(std::chrono::steady_clock::time_point earliest, std::chrono::steady_clock::time_point due) {
    std::unique_lock lock(hurry.mutex);
    if (!isLoading()) {
        hurry.isHurried = false;
        lock.unlock();
        std::this_thread::sleep_until(due);
        return false;
    }
    // What arrived before this wait, during the frame, counts too: the frame may have missed it.
    const bool isHurried = hurry.arrived.wait_until(lock, due, [] { return hurry.isHurried; });
    hurry.isHurried = false;
    lock.unlock();
    if (isHurried) {
        std::this_thread::sleep_until(earliest);
    }
    return isHurried;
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
