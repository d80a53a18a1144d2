/*
 * Keeps a stack of open screens, each with its own stack of windows, and applies to the scene the
 * UI mode that the top view asks for. A request for a screen raises the fader, records a waiter
 * under the screen's name, cleans up and then asks the screen manager for the scene. The loaded
 * screen comes back through registerScreen(), which hands it to the waiter. Once it reports ready,
 * the faders are lifted and the mode is checked again. The back of the screen stack is the current
 * screen, and both the transitions and the mode checks read it from there.
 */
#pragma once

#include "base/OrderedMap.h"
#include "game/gui/core/IGUIManager.h"

namespace tw {

class IEventDispatcher;
class IGameEffects;
class IGUILoader;
class IHomeThreadHelper;
class ILog;
class IPlatformStuff;
class IScreenManager;
class Routine;

/// Its source is split in three: the windows, the screens, and the modes that the top view asks for.
class GUIManager : public IGUIManager {
public:
    GUIManager(Ptr<IPlatformStuff> platform, Ptr<IGUILoader> loader, Ptr<IGameEffects> effects,
               Ptr<IEventDispatcher> bus, Ptr<ILog> log, Ptr<IHomeThreadHelper> homeThread,
               Ptr<IScreenManager> screenManager);
    ~GUIManager() override;

    Ref<IGUIDialog> currentWindow() override;
    Ref<IGUIScreen> currentScreen() override;
    List<std::string> screenNamesStack() const override;
    Ref<IGUIView> prevDialog() const override { return _prevDialog; }
    int screenStackSize() const override { return _screensStack.count(); }
    int currentWindowStackSize() override { return currentWindowStack().count(); }
    // Answers from the cached mode and not from the time scale, so over a screen with
    // Not_Pause_On_Screen it can be true while time runs on.
    bool isGameOnPause() const override { return hasFlags(_currentUIMode, UIMode::Pause); }
    bool changingScreen() const override { return _waitForScreenChanged; }
    bool blockWindowQueue() const override { return _blockWindowQueue; }
    void setBlockWindowQueue(bool block) override;

    Ref<IGUIDialog> loadWindow(const ClassType& windowClass) override;
    List<Ref<IGUIDialog>> openWindows() override;
    void enqueueDialog(Action<> openAction) override;

    void openScreen(const ClassType& screenClass, const std::string& condition,
                    Action<Ref<IGUIScreen>> onCreated) override;
    void openScreen(const std::string& screenName, const std::string& condition,
                    bool ignoreWaitForScreenChanged) override;
    void openPreviousScreen() override;
    void openPreviousScreen(const List<std::string>& skipScreens) override;
    void registerScreen(const Ref<IGUIScreen>& screen) override;
    void reset() override;
    // Only forgets the entries: no screen or window is closed here, unlike in popScreen().
    void clearScreenStack() override { _screensStack.clear(); }

private:
    static constexpr char LogTag[] = "GUIManager";

    using WindowStack = List<Ref<IGUIDialog>>;
    using ScreenHandler = Action<Ref<IGUIScreen>>;

    /// An entry outlives its view: a screen's scene is unloaded while another lies over it.
    struct ScreenRef : virtual Object {
        // Tests false while the screen's scene is unloaded; toPreviousScreen() relies on that to
        // choose between showing the screen and loading it again.
        Ref<IGUIScreen> instance;
        std::string screenName;
        // The back is the top window, and popScreen() closes from there.
        WindowStack dialogsStack;
        /// Runs once, when the player comes back to this screen.
        Action<> onScreenLoaded;
        // The speed from before the pause. Empty means that there is none to return to, and
        // togglePause() then restores 1.
        std::optional<float> timeScaleSaved;
    };

    WindowStack& currentWindowStack();
    void onWindowShow(const Ref<IGUIDialog>& window);
    void onWindowShown(const Ref<IGUIDialog>& window);
    void onWindowClosing(const Ref<IGUIDialog>& window);
    bool removeFromCoveredScreen(const Ref<IGUIDialog>& window);
    void onWindowClosed(const Ref<IGUIDialog>& window);
    void showNextWindow();
    void onBackButtonPressed();
    /// Closes the windows that a touch whose handler threw had begun to open: their filling never finished.
    void dropWindowsOfFailedTouch();
    void logCurrentWindow();

    void coverFor(const std::string& screenName, Action<> onCovered);
    void openNewScreen(const std::string& screenName, const std::string& condition, ScreenHandler onCreated);
    void alterCurrentScreen(const std::string& screenName, const std::string& condition, ScreenHandler onCreated);
    void adoptWhenLoaded(const std::string& screenName, ScreenHandler onCreated);
    void onBeforeScreenLoad();
    void adoptScreen(const Ref<IGUIScreen>& screen);
    void closeWindowsOfAllScreens();
    void initScreen(const Ref<IGUIScreen>& screen);
    void toPreviousScreen(const List<std::string>& skipScreens);
    void reloadScreen(const Ptr<ScreenRef>& entry, int pops);
    void popScreen();
    void continueAfterCleanup(Action<> onDone);
    // Takes the callback by value, so that the coroutine's own frame holds it across the waits.
    Routine cleanUp(Action<> onDone);

    void checkUIMode();
    void closingQueue();
    void onInterfaceRefresh();
    void togglePanels(UIMode mode);
    void toggleEffects(UIMode mode, const Ref<IGUIDialog>& window);
    void toggleCamera(UIMode mode, const Ref<IGUIDialog>& window);
    void togglePause(ScreenRef& entry, bool paused);
    void toggleLabels(bool wanted);

    Ptr<IPlatformStuff> _platform;
    Ptr<IGUILoader> _loader;
    Ptr<IGameEffects> _effects;
    Ptr<IEventDispatcher> _bus;
    Ptr<ILog> _log;
    Ptr<IHomeThreadHelper> _homeThread;
    Ptr<IScreenManager> _screenManager;

    List<Ptr<ScreenRef>> _screensStack;
    WindowStack _noScreenWindowStack;
    /// The windows for which input is blocked.
    WindowStack _neverShown;
    /// Loaded since the current touch was handed out.
    WindowStack _loadedInTouch;
    List<Action<>> _windowQueue;
    // Waiters by screen name, for screens that were asked for but have not registered yet. A
    // screen that finds none here is taken for a new root.
    StringMap<List<ScreenHandler>> _handlersMap;
    Ref<IGUIView> _prevDialog;
    // The mode applied last. checkUIMode() does nothing when the wanted mode equals it, so it has
    // to be changed by hand when a scene is replaced under the same mode.
    UIMode _currentUIMode = UIMode::None;
    // Set from the moment the fader is asked for until the change is handed on, which is before
    // the new scene has loaded.
    bool _waitForScreenChanged = false;
    bool _blockWindowQueue = false;
    bool _oneElementInteractiveLock = false;
};

} // namespace tw
