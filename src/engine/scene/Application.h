#pragma once

#include "base/Event.h"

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
/// Pictures a second that unpaced frames show at most, when that is fewer than the display shows; 0 or less leaves
/// it to the display. The frames between two pictures run all the same, without drawing.
int pictureRate();
void setPictureRate(int picturesPerSecond);

} // namespace tw::Application
