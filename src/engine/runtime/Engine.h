#pragma once

#include "base/Ptr.h"
#include "engine/device/Window.h"

#include <chrono>

namespace tw {

class IClock;

struct EngineOptions {
    WindowOptions window;
    /// Empty for the user's default folder.
    std::string dataFolder;
    /// Empty for the device's clock.
    Ptr<IClock> clock;
};

/// The running engine: a window, all systems and the frame loop. One exists at a time. Its end raises the quit notice,
/// destroys all objects and leaves the process ready for another.
class Engine {
public:
    /// Throws one clear sentence when the data folder, the display or OpenGL cannot be used.
    explicit Engine(const EngineOptions& options);
    ~Engine();

    /// Runs and shows frames at the target rate until `Application::quit`.
    void run();
    /// One frame, left in the back buffer; none while the application is paused.
    void runFrame();
    /// A frame that no picture shows runs all the same, but is not drawn.
    void runFrame(bool shown);

    Window& window() { return _window; }

private:
    void stop();
    std::chrono::steady_clock::duration pictureInterval() const;

    Window _window;
};

} // namespace tw
