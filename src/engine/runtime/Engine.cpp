#include "engine/runtime/Engine.h"

#include "base/Clock.h"
#include "engine/animation/Install.h"
#include "engine/assets/Install.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Install.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/input/Install.h"
#include "engine/navigation/Install.h"
#include "engine/particles/Install.h"
#include "engine/render/Graphics.h"
#include "engine/render/Install.h"
#include "engine/scene/Application.h"
#include "engine/scene/Console.h"
#include "engine/scene/FrameLoop.h"
#include "engine/timeline/Install.h"
#include "engine/tween/Install.h"
#include "engine/ui/Install.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace tw {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kPausedPollMilliseconds = 250;
/// The pace when neither the game nor a display sets one.
constexpr int kFastestFrameRate = 240;
/// The pictures a second of a display that does not say.
constexpr int kUnknownDisplayRate = 60;
/// A picture behind which something loads costs a software rasteriser about as much as the loading itself, and each
/// one drawn makes the next frame wait for it. At this rate a progress bar, a rolling ship or a loading icon still
/// move smoothly, and the frames in between run without waiting.
constexpr int kLoadingPictureRate = 30;
/// The shortest time between the starts of two loading frames, however often they are hurried.
constexpr auto kShortestHurriedFrame = std::chrono::milliseconds(1);

/// Within a phase of the frame, systems run in this order.
void installSystems() {
    installAssets();
    installAnimation();
    installTweens();
    installAudio();
    installNavigation();
    installInput();
    installRender();
    installUi();
    installParticles();
    installTimeline();
}

/// Loading runs unpaced frames.
int pacedFrameRate() {
    return Application::isLoading() ? 0 : Application::targetFrameRate();
}

SteadyClock::duration frameInterval() {
    const int rate = pacedFrameRate();
    return SteadyClock::duration(std::chrono::seconds(1)) / (rate > 0 ? rate : kFastestFrameRate);
}

// A save that was killed mid-write leaves its draft, which nothing else would ever remove. Nothing writes yet.
void removeLeftoverDrafts() {
    for (const std::string& draft : Files::removeLeftoverDrafts(Device::dataFolder())) {
        Console::warning("Removed '" + draft + "', the draft of a save that was cut short");
    }
}

} // namespace

Engine::Engine(const EngineOptions& options) : _window(options.window) {
    Device::setDataFolder(options.dataFolder);
    removeLeftoverDrafts();
    Graphics::attachDevice();
    FrameLoop::start(options.clock ? options.clock : make<SystemClock>());
    try {
        installSystems();
        if (!options.window.offscreen) {
            Audio::openDevice();
        }
    } catch (...) {
        stop();
        throw;
    }
}

Engine::~Engine() {
    stop();
}

void Engine::stop() {
    FrameLoop::stop();
    Graphics::detachDevice();
}

void Engine::run() {
    SteadyClock::time_point due = SteadyClock::now();
    SteadyClock::time_point nextPicture = due;
    while (!Application::isQuitting()) {
        _window.pumpEvents(Application::isPaused() ? kPausedPollMilliseconds : 0);
        const SteadyClock::time_point start = SteadyClock::now();
        if (!Application::isPaused()) {
            const bool shown = pacedFrameRate() > 0 || start >= nextPicture;
            runFrame(shown);
            if (shown) {
                _window.present();
                Graphics::pacePictures();
                nextPicture = std::max(nextPicture + pictureInterval(), start);
            }
        }
        // Time lost in a slow frame is not made up with a burst of fast ones.
        due = std::max(due + frameInterval(), SteadyClock::now());
        if (Application::waitForNextFrame(start + kShortestHurriedFrame, due)) {
            due = SteadyClock::now();
        }
    }
}

// Unpaced frames come faster than any display shows them: those between two of its pictures are not drawn, which
// leaves the processor to the frames' own work, such as loading behind the splash screen.
SteadyClock::duration Engine::pictureInterval() const {
    const int display = _window.refreshRate();
    int rate = display > 0 ? display : kUnknownDisplayRate;
    if (Application::isLoading()) {
        rate = std::min(rate, kLoadingPictureRate);
    }
    return SteadyClock::duration(std::chrono::seconds(1)) / rate;
}

void Engine::runFrame(bool shown) {
    if (!Application::isPaused()) {
        FrameLoop::runFrame(shown);
    }
}

void Engine::runFrame() {
    runFrame(true);
}

} // namespace tw
