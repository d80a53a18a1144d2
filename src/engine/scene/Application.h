#pragma once

#include "base/Event.h"

#include <chrono>

/// The life of the program as a whole.
namespace tw::Application {

/// Raised with true when the program is suspended (its window is minimised), with false when it resumes. No frames run
/// in between.
Event<bool>& onPause();
/// Raised once, while all objects still exist.
Event<>& onQuit();

bool isPaused();
void setPaused(bool paused);
/// Ends the program after this frame.
void quit();
bool isQuitting();

/// Frames a second that the program does not exceed; 0 or less leaves the pace to the display.
int targetFrameRate();
void setTargetFrameRate(int framesPerSecond);

/// While one of these lives, something loads behind a still picture (the splash screen, a covering fader): every
/// answer takes a few frames to reach whoever waits for it, so frames run as fast as they come, whatever the target
/// rate, and only a few of them are drawn.
class LoadingPace {
public:
    LoadingPace();
    ~LoadingPace();
    LoadingPace(const LoadingPace&) = delete;
    LoadingPace& operator=(const LoadingPace&) = delete;
};

bool isLoading();

/// Any thread may call this when something that a frame waits for has arrived, such as an answer from the network:
/// while loading, the next frame then runs at once, rather than at its time, and a chain of answers costs no waits
/// between frames.
void hurryNextFrame();
/// For the frame loop: waits until `due`, or while loading until `hurryNextFrame` is called, but not before `earliest`.
/// True when hurried.
bool waitForNextFrame(std::chrono::steady_clock::time_point earliest, std::chrono::steady_clock::time_point due);

} // namespace tw::Application
