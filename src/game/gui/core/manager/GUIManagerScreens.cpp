/*
 * Opens, replaces and goes back between screens while the fader hides the change. Each path first
 * sets the waiting flag and shows the fader, and does its work in the fader's callback. A waiter
 * must be in the handlers map before the screen manager is asked for a scene, because
 * registerScreen() treats a screen without a waiter as a new root and drops the whole stack. Going
 * back shows the entry's view if it is still loaded; otherwise it loads the scene again and puts
 * the new view into the same entry.
 */
#include "base/Type.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/ILog.h"
#include "game/core/platform/IPlatformStuff.h"
#include "game/core/threading/IHomeThreadHelper.h"
#include "game/core/threading/WaitObjects.h"
#include "game/gui/core/IGameEffects.h"
#include "game/gui/core/IScreenManager.h"
#include "game/gui/core/manager/GUIManager.h"

namespace tw {

// Null both for an empty stack and for a top entry that has no view, so callers must test it even
// when the stack has entries.
Ref<IGUIScreen> GUIManager::currentScreen() {
    return _screensStack.empty() ? nullptr : _screensStack.back()->instance;
}

List<std::string> GUIManager::screenNamesStack() const {
    return _screensStack.map([](const Ptr<ScreenRef>& entry) { return entry->screenName; });
}

void GUIManager::openScreen(const std::string& screenName, const std::string& condition,
                            bool ignoreWaitForScreenChanged) {
    if (!_waitForScreenChanged || ignoreWaitForScreenChanged) {
        // By name, a screen is pushed even if the current one has the same name; the overload that
        // takes a class replaces it in that case.
        coverFor(screenName, bind(this, [this, screenName, condition] { openNewScreen(screenName, condition, {}); }));
    }
}

void GUIManager::openScreen(const ClassType& screenClass, const std::string& condition, ScreenHandler onCreated) {
    if (_waitForScreenChanged) {
        return;
    }
    const std::string screenName = screenClass.name();
    const auto open = [this, screenName, condition, onCreated] {
        // Compared once the fader covers the view and not at the time of the call, since the stack
        // may have changed in between.
        if (currentScreen() && currentScreen()->name() == screenName) {
            alterCurrentScreen(screenName, condition, onCreated);
        } else {
            openNewScreen(screenName, condition, onCreated);
        }
    };
    coverFor(screenName, bind(this, open));
}

void GUIManager::coverFor(const std::string& screenName, Action<> onCovered) {
    // Set before the fader is shown, so that a second request during the fade is turned away.
    _waitForScreenChanged = true;
    const bool isMap = ScreenNames::isMission(screenName) || screenName == ScreenNames::GlobalMapScreen;
    _effects->showFader(!isMap, {}, std::move(onCovered), !_screenManager->checkScreenEnvironmentLoaded(screenName));
}

void GUIManager::openNewScreen(const std::string& screenName, const std::string& condition, ScreenHandler onCreated) {
    _log->Log(LogTag, "Open screen: " + screenName);
    // The waiter comes first; the load starts only in the callback below, at least two frames
    // later.
    adoptWhenLoaded(screenName, std::move(onCreated));
    onBeforeScreenLoad();
    continueAfterCleanup(
        bind(this, [this, screenName, condition] { _screenManager->pushScreen(screenName, condition); }));
    _waitForScreenChanged = false;
}

// Keeps the depth of the stack: [A, B] becomes [A] with popScreen(), and [A, B] again with a new B
// once the scene has registered. Hence replaceScreen() and not pushScreen().
void GUIManager::alterCurrentScreen(const std::string& screenName, const std::string& condition,
                                    ScreenHandler onCreated) {
    _log->Log(LogTag, "alter current screen with " + screenName);
    onBeforeScreenOpening();
    popScreen();
    adoptWhenLoaded(screenName, std::move(onCreated));
    continueAfterCleanup(
        bind(this, [this, screenName, condition] { _screenManager->replaceScreen(screenName, condition); }));
    _waitForScreenChanged = false;
}

void GUIManager::adoptWhenLoaded(const std::string& screenName, ScreenHandler onCreated) {
    _handlersMap[screenName].push_back(bindWeak(this, [this, onCreated](const Ref<IGUIScreen>& screen) {
        // Adopted first, so that onCreated finds the screen already on the stack as the current
        // one.
        adoptScreen(screen);
        onCreated.callIfSet(screen);
    }));
}

void GUIManager::onBeforeScreenLoad() {
    onBeforeScreenOpening();
    const Ref<IGUIScreen> screen = currentScreen();
    if (!screen) {
        return;
    }
    // The view is closed but its entry stays on the stack, which is what makes the way back
    // possible.
    screen->close();
    if (const Ref<IGUIDialog> window = currentWindow()) {
        _prevDialog = window;
        // Hidden and not closed: the window stays in the entry's stack and is shown again by the
        // callback below when the player returns.
        window->hide();
        _screensStack.back()->onScreenLoaded = bindWeak(this, [this, window] {
            // A mode that no view has, so that the next check applies the window's to the reloaded scene.
            _currentUIMode = UIMode::Pause;
            // Tested again, because the window may have been destroyed while another screen was on
            // top.
            if (window) {
                window->show();
            }
        });
    }
}

void GUIManager::registerScreen(const Ref<IGUIScreen>& screen) {
    setBlockWindowQueue(false);
    const List<ScreenHandler> waiters = _handlersMap.get(screen->name());
    // Nobody asked for this screen through the manager, so it becomes the only entry of a new
    // stack.
    if (waiters.empty()) {
        closeWindowsOfAllScreens();
        _screensStack.clear();
        adoptScreen(screen);
        return;
    }
    // Taken out before the waiters run, so one that asks for the same screen again adds to a fresh
    // list that is not erased with this one.
    _handlersMap.erase(screen->name());
    for (const ScreenHandler& waiter : waiters) {
        waiter(screen);
    }
    onAfterScreenOpened();
}

// A root screen replaces the whole stack. The windows of the screens it drops would stay on the canvas, in no stack,
// where nothing could close them and they would take the new screen's taps: such a window under a list that led to
// another island went on starting its battles over the next screens.
void GUIManager::closeWindowsOfAllScreens() {
    // No window below is shown again only to be closed a moment later.
    const bool blocked = std::exchange(_blockWindowQueue, true);
    // Walks a snapshot, since closing a window can run code that changes the stack.
    for (const Ptr<ScreenRef>& entry : _screensStack.snapshot()) {
        List<Ref<IGUIDialog>> windows =
            entry->dialogsStack.filter([](const Ref<IGUIDialog>& window) { return bool(window); });
        // Top window first: [A, B, C] is closed as C, B, A. The filtered list is a copy, so
        // windows may leave the entry's stack meanwhile.
        windows.reverse();
        for (const Ref<IGUIDialog>& window : windows) {
            // Closing one window may have taken another with it.
            if (window) {
                window->close(true, false);
            }
        }
    }
    // Puts back the earlier value and not simply false, as the queue may have been blocked before.
    _blockWindowQueue = blocked;
}

void GUIManager::adoptScreen(const Ref<IGUIScreen>& screen) {
    // Subscribes before show(), so that an onReady raised during show() is not missed.
    initScreen(screen);
    const auto entry = make<ScreenRef>();
    entry->instance = screen;
    entry->screenName = screen->name();
    _screensStack.push_back(entry);
    _log->LogFormat(LogTag, "Screen {0} pushed. Stack size: {1}", entry->screenName, _screensStack.count());
    screen->show();
}

void GUIManager::initScreen(const Ref<IGUIScreen>& screen) {
    const std::string name = screen->name();
    // Captures the name and not the screen, so the handler neither keeps the view nor needs it to
    // be alive.
    screen->onReady += bind(this, [this, name] {
        _effects->hideFaders();
        _bus->executeEventImmediately(GlobalEventsName::ScreenReady, name);
        // Only now, when the view is ready, is the mode applied to its scene.
        checkUIMode();
    });
    screen->onClose +=
        bind(this, [this, name] { _bus->executeEventImmediately(GlobalEventsName::ScreenClosed, name); });
}

void GUIManager::openPreviousScreen() {
    openPreviousScreen({});
    _bus->executeEvent(GlobalEventsName::OpenPreviousScreen);
}

void GUIManager::openPreviousScreen(const List<std::string>& skipScreens) {
    if (_waitForScreenChanged) {
        return;
    }
    _log->Log(LogTag, "openPreviousScreen");
    // The root has nothing beneath it, so at least two entries are needed to go back.
    if (_screensStack.count() < 2) {
        _log->LogError(LogTag, "You are trying to close the last screen in stack!");
        return;
    }
    _waitForScreenChanged = true;
    const std::string below = _screensStack[_screensStack.count() - 2]->screenName;
    _effects->showFader(true, {}, bind(this, [this, skipScreens] { toPreviousScreen(skipScreens); }),
                        !_screenManager->checkScreenEnvironmentLoaded(below));
}

void GUIManager::toPreviousScreen(const List<std::string>& skipScreens) {
    onBeforeScreenOpening();
    int pops = 0;
    // The first pop is unconditional, later ones need a name in skipScreens, and the root stays.
    // With [A, B, C] and B to be skipped, C and B go, pops is 2 and A is shown.
    while (_screensStack.count() > 1 && (pops == 0 || skipScreens.contains(_screensStack.back()->screenName))) {
        popScreen();
        ++pops;
    }
    _platform->unloadUnusedAssets();
    _waitForScreenChanged = false;
    // The loop leaves one entry, so this holds only if the stack was already emptied, as by
    // clearScreenStack() during the fade.
    if (_screensStack.empty()) {
        return;
    }

    const Ptr<ScreenRef> entry = _screensStack.back();
    if (entry->instance) {
        entry->instance->show();
        // Emptied before it is called, which is what limits it to a single run.
        std::exchange(entry->onScreenLoaded, {}).callIfSet();
        // No scene is loaded, so nothing else would lift the fader.
        _effects->hideFaders();
    } else {
        continueAfterCleanup(bind(this, [this, entry, pops] { reloadScreen(entry, pops); }));
    }
}

// The entry is still on the stack, so the waiter only gives it the new view; adoptScreen() would
// push a second entry for the same screen. The faders are lifted by the onReady handler from
// initScreen().
void GUIManager::reloadScreen(const Ptr<ScreenRef>& entry, int pops) {
    _handlersMap[entry->screenName].push_back(bindWeak(this, [this, entry](const Ref<IGUIScreen>& screen) {
        entry->instance = screen;
        initScreen(screen);
        screen->show();
        std::exchange(entry->onScreenLoaded, {}).callIfSet();
    }));
    _screenManager->goBack(pops);
}

void GUIManager::popScreen() {
    if (_screensStack.empty()) {
        return;
    }
    const Ptr<ScreenRef> entry = _screensStack.back();
    while (!entry->dialogsStack.empty()) {
        const Ref<IGUIDialog> window = entry->dialogsStack.back();
        if (window) {
            window->close(true, true);
        }
        // Removed here whether or not close() did so already; otherwise an empty reference, or a
        // window that stays in the list, would keep the loop going for ever.
        entry->dialogsStack.remove(window);
    }
    if (entry->instance) {
        entry->instance->close();
    }
    // Removed by identity and not from the back, since the closing calls above may have changed
    // the stack.
    _screensStack.remove(entry);
    _log->LogFormat(LogTag, "Screen {0} popped. Stack size: {1}", entry->screenName, _screensStack.count());
}

void GUIManager::continueAfterCleanup(Action<> onDone) {
    _homeThread->executeCoroutine(cleanUp(std::move(onDone)));
}

// Leaves two frames between freeing the assets and the next load. onDone is called without a test,
// so it must be set.
Routine GUIManager::cleanUp(Action<> onDone) {
    _platform->unloadUnusedAssets();
    co_await nextFrame;
    co_await nextFrame;
    onDone();
}

} // namespace tw
