#pragma once

#include <string>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace tw {

struct WindowOptions {
    std::string title;
    /// In the desktop's points; a dense display has more pixels.
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// A real GL context that needs no display and shows nothing.
    bool offscreen = false;
};

/// The window and its OpenGL ES 3 context. It keeps `Screen` up to date and reports what happens to it to `Input` and
/// `Application`.
class Window {
public:
    /// Throws one clear sentence when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    ~Window();

    /// Whether a window is open on a real display.
    static bool isOnDisplay();

    /// Handles all waiting events, after waiting up to `timeout` for the first.
    void pumpEvents(int timeoutMilliseconds = 0);
    void present();
    void resize(int width, int height);
    /// How many pictures a second the display shows; 0 when unknown, as offscreen.
    int refreshRate() const;

private:
    void open(const WindowOptions& options);
    void close();
    void measure();
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    /// The system's ids of the fingers that are down, by our own; -1 where there is none.
    std::vector<long long> _fingers;
};

} // namespace tw
