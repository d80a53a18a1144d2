#pragma once

#include "base/Ptr.h"

#include <functional>

namespace tw {

class IClock;

/// The places in a frame where the engine's systems do their work. A frame runs:
///
///     scene loads and unloads, Input, whenStarted, frameUpdate, routines, Animation, lateUpdate, Simulation,
///     destruction, Layout, Render, endOfFrame and its routines, destruction, FrameEnd
enum class FramePhase { Input, Animation, Simulation, Layout, Render, FrameEnd };

/// Runs frames. The `Engine` starts and stops it; each engine folder joins it from its `install...` function.
namespace FrameLoop {

/// Steps of one phase run in the order of adding. They last until the loop stops.
void add(FramePhase phase, std::function<void()> step);
/// Runs once when the loop stops, after all objects are destroyed and while the graphics device is still there, last
/// added first. Put a system's global state back here: tests start many engines in one process.
void atShutdown(std::function<void()> step);

void start(Ptr<IClock> clock);
/// A frame that no picture of the display shows runs every phase but Render.
void runFrame(bool drawn = true);
/// Whether the frame that runs now is drawn.
bool isDrawnFrame();
void stop();

} // namespace FrameLoop

} // namespace tw
