/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL's events into calls of Input and
 * Application. Construction starts the video driver, creates window and context, and measures the
 * surface; from then on pumpEvents hands each waiting event to handle, which sorts it by type.
 * Mouse and fingers both become touches, placed by toPixels with the size in Screen, so a change
 * of size has to pass through measure before positions are right again.
 */
#include "engine/device/Window.h"

#include "base/Error.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Application.h"

#include <SDL.h>
#include <algorithm>

namespace tw {

namespace {

constexpr long long kNoFinger = -1;
constexpr int kDepthBits = 24;
constexpr int kSmallestSide = 240;

// Set by startVideo and cleared by close. It lies outside the class so that Device can ask without
// having a window at hand.
bool onDisplay = false;

[[noreturn]] void fail(const std::string& what) {
    throw Error(what + " (" + SDL_GetError() + ")");
}

/// From fractions of the window, measured from its top left corner.
Vec2 toPixels(float x, float y) {
    // SDL counts y down from the top, Screen up from the bottom: on 1280 by 720 pixels, (0.25,
    // 0.25) becomes (320, 540).
    return Vec2(x, 1 - y) * Screen::size();
}

Key toKey(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    default:
        return Key::Other;
    }
}

void handleKey(const SDL_KeyboardEvent& key) {
    // A paste is typed as text, and is not reported as a key press too.
    if (key.keysym.sym == SDLK_v && (key.keysym.mod & KMOD_CTRL)) {
        Input::typeText(Device::clipboard());
    } else {
        Input::pressKey(toKey(key.keysym.sym), key.repeat != 0);
    }
}

void startVideo(bool offscreen) {
    if (offscreen) {
        // The override priority makes this win over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    // Read after the hint above, so an offscreen start counts as chosen, as does a driver named in
    // the environment. The last check then accepts a driver that shows nothing.
    const bool driverWasChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    // Merely trying Wayland without a compositor prints a misleading error.
    if (!driverWasChosen && !SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    // SDL would otherwise make mouse events of touches as well, and one finger would arrive
    // through both handleFinger and handleMouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL keeps the screen awake by default once video starts, which would contradict the false
    // that Device::keepsScreenAwake begins with.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Without a display SDL falls back on drivers that show nothing.
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    onDisplay = started && driver != "offscreen" && driver != "dummy";
    if (!started || (!onDisplay && !driverWasChosen)) {
        throw Error("There is no display to open a window on; --headless runs without one");
    }
}

} // namespace

Window::Window(const WindowOptions& options) {
    try {
        open(options);
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, so what open had made
        // by then is released here.
        close();
        throw;
    }
}

Window::~Window() {
    close();
}

bool Window::isOnDisplay() {
    return onDisplay;
}

void Window::open(const WindowOptions& options) {
    startVideo(options.offscreen);
    // SDL reads these attributes as it creates the window and the context, so they have to be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    const bool fullscreen = options.fullscreen && onDisplay;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    int width = options.width;
    int height = options.height;
    SDL_DisplayMode desktop{};
    // Without a window manager nobody enlarges the window, yet SDL would report the desktop's size for it.
    if (fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        width = desktop.w;
        height = desktop.h;
    }
    _window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    // Without a window there is no context either, so the one check below covers both failures.
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) {
        fail("OpenGL ES 3.0 is not available");
    }
    if (onDisplay) {
        SDL_SetWindowMinimumSize(_window, kSmallestSide, kSmallestSide);
        // With an interval of 1, present waits for the display's next refresh.
        SDL_GL_SetSwapInterval(1);
    }
    measure();
}

void Window::close() {
    // The context goes before the window it draws on. Either may be null, when open failed on the
    // way.
    if (_context) {
        SDL_GL_DeleteContext(_context);
    }
    if (_window) {
        SDL_DestroyWindow(_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    onDisplay = false;
}

void Window::measure() {
    int width = 0;
    int height = 0;
    // In pixels, not in the points that the window was asked for: at a desktop scale of 2, a
    // window of 1280 by 720 can measure 2560 by 1440.
    SDL_GL_GetDrawableSize(_window, &width, &height);
    Screen::setSize(width, height);
    float dpi = 0;
    // When the display does not tell its density, Screen keeps the one it has.
    if (onDisplay && SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), &dpi, nullptr, nullptr) == 0 && dpi > 0) {
        Screen::setDpi(dpi);
    }
}

void Window::present() {
    SDL_GL_SwapWindow(_window);
}

int Window::refreshRate() const {
    SDL_DisplayMode mode{};
    if (!onDisplay || SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window), &mode) != 0) {
        return 0;
    }
    return std::max(mode.refresh_rate, 0);
}

void Window::resize(int width, int height) {
    if (onDisplay) {
        SDL_SetWindowSize(_window, width, height);
        return measure();
    }
    // An offscreen surface keeps the size that it was made with, so the context moves to a new one.
    SDL_Window* replacement = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL);
    if (!replacement || SDL_GL_MakeCurrent(replacement, _context) != 0) {
        fail("Cannot resize the offscreen surface");
    }
    // The context is current on the replacement by now, so the old window can go. The exchange
    // stores the new one first and hands the old one over for destruction.
    SDL_DestroyWindow(std::exchange(_window, replacement));
    measure();
}

void Window::pumpEvents(int timeoutMilliseconds) {
    SDL_Event event;
    // Only the first event is waited for; the rest are polled until the queue is empty.
    for (int found = SDL_WaitEventTimeout(&event, timeoutMilliseconds); found; found = SDL_PollEvent(&event)) {
        handle(event);
    }
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return Application::quit();
    case SDL_WINDOWEVENT:
        return handleWindowEvent(event);
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return handleMouse(event);
    case SDL_MOUSEWHEEL:
        return Input::turnWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return handleFinger(event);
    case SDL_KEYDOWN:
        return handleKey(event.key);
    case SDL_TEXTINPUT:
        return Input::typeText(event.text.text);
    default:
        return;
    }
}

void Window::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        return measure();
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The releases may never reach a window without focus. Later events of the forgotten
        // fingers find no slot in handleFinger and are dropped.
        _fingers.clear();
        return Input::cancelTouches();
    case SDL_WINDOWEVENT_MINIMIZED:
        return Application::setPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return Application::setPaused(false);
    default:
        return;
    }
}

void Window::handleMouse(const SDL_Event& event) {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(_window, &width, &height);
    // Mouse positions come in the window's points, so they are divided by its size in points. The
    // half aims at the middle of a point: (0, 0) in a window of 1280 by 720, with as many pixels,
    // becomes (0.5, 719.5).
    const auto at = [&](int x, int y) { return toPixels((x + 0.5f) / width, (y + 0.5f) / height); };
    if (event.type == SDL_MOUSEMOTION) {
        // The mouse is touch 0, and its moves are reported whether or not a button is down.
        Input::moveTouch(0, at(event.motion.x, event.motion.y));
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const auto report = event.type == SDL_MOUSEBUTTONDOWN ? Input::pressTouch : Input::releaseTouch;
        report(0, at(event.button.x, event.button.y));
    }
}

void Window::handleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touchpad's fingers move the mouse.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    // A new finger looks for a free slot, the others for their own. With fingers 71 and 72 in
    // slots 0 and 1, lifting 71 frees slot 0 for the next finger, while 72 keeps touch 1.
    const long long wanted = event.type == SDL_FINGERDOWN ? kNoFinger : finger.fingerId;
    const int id = static_cast<int>(std::find(_fingers.begin(), _fingers.end(), wanted) - _fingers.begin());
    const Vec2 position = toPixels(finger.x, finger.y);
    if (event.type == SDL_FINGERDOWN) {
        // With no slot free, the search ended at the size of the list, which grows by one here.
        _fingers.resize(std::max<std::size_t>(_fingers.size(), id + 1));
        _fingers[id] = finger.fingerId;
        Input::pressTouch(id, position);
    } else if (id == static_cast<int>(_fingers.size())) {
        return;
    } else if (event.type == SDL_FINGERMOTION) {
        Input::moveTouch(id, position);
    } else {
        _fingers[id] = kNoFinger;
        Input::releaseTouch(id, position);
    }
}

} // namespace tw
