/*
 * Keeps the stack of open windows for each screen, with a separate one for when there is no
 * screen, and decides what comes next when a window closes. A loaded window goes on the current
 * stack at once and blocks input until it is shown or closed. Its own events then drive the rest:
 * showing may hide the window below, and closing brings that one back, opens the next from the
 * queue or announces that none is left. The back button and the reset work on the same stacks.
 */
#include "game/gui/core/manager/GUIManager.h"

#include "base/Text.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/PointerHandlers.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/log/ILog.h"
#include "game/core/platform/IPlatformStuff.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/IGameEffects.h"
#include "game/gui/core/navigation/TransitionPanel.h"

namespace tw {
namespace {

std::string namesOf(const List<Ref<IGUIDialog>>& windows) {
    const auto nameOf = [](const Ref<IGUIDialog>& window) { return window ? window->name() : "-destroyed-"; };
    return text::join(windows.map(nameOf), ", ");
}

// Takes a copy of the list, because each closing window removes itself from its stack while the
// loop runs.
void closeFromTop(List<Ref<IGUIDialog>> windows) {
    windows.reverse();
    for (const Ref<IGUIDialog>& window : windows) {
        if (window) {
            window->close(true, true);
        }
    }
}

} // namespace

GUIManager::GUIManager(Ptr<IPlatformStuff> platform, Ptr<IGUILoader> loader, Ptr<IGameEffects> effects,
                       Ptr<IEventDispatcher> bus, Ptr<ILog> log, Ptr<IHomeThreadHelper> homeThread,
                       Ptr<IScreenManager> screenManager)
    : _platform(std::move(platform)),
      _loader(std::move(loader)),
      _effects(std::move(effects)),
      _bus(std::move(bus)),
      _log(std::move(log)),
      _homeThread(std::move(homeThread)),
      _screenManager(std::move(screenManager)) {
    // A payload without a value leaves the lock as it was.
    const auto mirrorLock = [this](const Payload& locked) {
        _oneElementInteractiveLock = locked.valueOr(_oneElementInteractiveLock);
    };
    _bus->addEventListener(GlobalEventsName::InterfaceUIChange, bindWeak(this, &GUIManager::onInterfaceRefresh));
    _bus->addEventListener(GlobalEventsName::InterfaceUIModeChanged, bindWeak(this, &GUIManager::checkUIMode));
    _bus->addEventListener(GlobalEventsName::OneElementInteractiveLock, bindWeak(this, mirrorLock));
    _bus->addEventListener(GlobalEventsName::BackButtonPressed, bindWeak(this, &GUIManager::onBackButtonPressed));
    _effects->onModeChanged += bindWeak(this, &GUIManager::onInterfaceRefresh);
    // Each dispatch starts with an empty list, so after a failure it holds only the windows loaded
    // since that dispatch began.
    PointerEvents::onDispatching() += bindWeak(this, [this] { _loadedInTouch.clear(); });
    PointerEvents::onHandlerFailed() += bindWeak(this, &GUIManager::dropWindowsOfFailedTouch);
}

GUIManager::~GUIManager() {
    // These two events are static and outlive the manager.
    PointerEvents::onDispatching().removeAll(this);
    PointerEvents::onHandlerFailed().removeAll(this);
}

void GUIManager::dropWindowsOfFailedTouch() {
    // If a touch loads two windows and fails after the first was shown, only the second is closed
    // here. Left open, it would stay on the stack unseen and keep the input blocked.
    WindowStack unfinished = std::exchange(_loadedInTouch, {}).filter([this](const Ref<IGUIDialog>& window) {
        return window && _neverShown.contains(window);
    });
    if (unfinished.empty()) {
        return;
    }
    _log->Log(LogTag, "closing the windows that a failed touch left unfinished: " + namesOf(unfinished));
    unfinished.reverse();
    for (const Ref<IGUIDialog>& window : unfinished) {
        window->close(true, false);
    }
}

// The reference follows the top screen at the time of the call, so fetch it again after anything
// that may change the screens.
GUIManager::WindowStack& GUIManager::currentWindowStack() {
    return _screensStack.empty() ? _noScreenWindowStack : _screensStack.back()->dialogsStack;
}

// Drops destroyed windows from the top of the stack as it looks; those further down stay until
// they reach the top, which is why openWindows filters them.
Ref<IGUIDialog> GUIManager::currentWindow() {
    WindowStack& stack = currentWindowStack();
    while (!stack.empty() && !stack.back()) {
        stack.pop_back();
    }
    return stack.empty() ? nullptr : stack.back();
}

List<Ref<IGUIDialog>> GUIManager::openWindows() {
    return currentWindowStack().filter([](const Ref<IGUIDialog>& window) { return static_cast<bool>(window); });
}

void GUIManager::setBlockWindowQueue(bool block) {
    if (std::exchange(_blockWindowQueue, block) != block) {
        _log->LogFormat(LogTag, "blockWindowQueue changed to '{0}'", block);
    }
}

Ref<IGUIDialog> GUIManager::loadWindow(const ClassType& windowClass) {
    const Ref<SceneObject> object = _loader->loadUI(windowClass, nullptr, UIType::Dialog, false);
    const Ref<IGUIDialog> window = object ? object->getComponent<IGUIDialog>() : nullptr;
    if (!window) {
        return nullptr;
    }
    // Held until the window is shown, or until it closes without having been shown.
    _effects->blockInput(true, false, BlockSender::GUIOpenWindowBlock);
    _neverShown.push_back(window);
    _loadedInTouch.push_back(window);
    // On the stack from loading on, not from showing: onWindowShow counts on the new window being
    // the top one.
    currentWindowStack().push_back(window);

    window->onShow += bind(this, &GUIManager::onWindowShow);
    window->onShown += bind(this, &GUIManager::onWindowShown);
    window->onReady +=
        bind(this, [this, window] { _bus->executeEventImmediately(GlobalEventsName::DialogReady, window->name()); });
    window->onClosing += bind(this, &GUIManager::onWindowClosing);
    window->onClosed += bind(this, [this, window] { onWindowClosed(window); });
    return window;
}

void GUIManager::enqueueDialog(Action<> openAction) {
    // A waiting action runs from showNextWindow, once the current stack has no window left.
    if (currentWindow()) {
        _windowQueue.push_back(std::move(openAction));
    } else {
        openAction();
    }
}

void GUIManager::onWindowShow(const Ref<IGUIDialog>& window) {
    if (window->hidePrevious()) {
        const WindowStack& stack = currentWindowStack();
        // With the stack [list, details], showing details hides list, at index 2 - 2 = 0. A lone
        // window has none below, and a destroyed one below is skipped.
        if (const Ref<IGUIDialog> below = stack.count() > 1 ? stack[stack.count() - 2] : nullptr) {
            below->hide();
        }
        checkUIMode();
    }
    _bus->executeEventImmediately(GlobalEventsName::DialogShowed, window->name());
    logCurrentWindow();
}

void GUIManager::onWindowShown(const Ref<IGUIDialog>& window) {
    _neverShown.remove(window);
    _effects->unblockInput(BlockSender::GUIOpenWindowBlock);
}

void GUIManager::onWindowClosing(const Ref<IGUIDialog>& window) {
    // Tested first, so that a window of a covered screen neither shows nor opens anything on the
    // current one.
    if (removeFromCoveredScreen(window)) {
        _log->LogFormat(LogTag, "closing window '{0}' of a covered screen", window->name());
        _bus->executeEvent(GlobalEventsName::DialogClosed, window->name());
        return;
    }
    if (currentWindowStack().empty()) {
        _log->LogErrorFormat(LogTag, "no windows on stack when closing '{0}', this is unexpected...", window->name());
        return;
    }
    _log->LogFormat(LogTag, "closing window '{0}'", window->name());
    _bus->executeEvent(GlobalEventsName::DialogClosed, window->name());
    if (!currentWindowStack().remove(window)) {
        // A window that is on no stack is still announced as closed, but does not bring up
        // another.
        _log->LogFormat(LogTag, "current stack doesn't contain '{0}' window. I ain't do nothing then'", window->name());
    } else if (!_blockWindowQueue) {
        // A blocked queue also leaves the window below hidden, since both are handled by
        // showNextWindow.
        showNextWindow();
    }
}

// A window left hidden on the screen below, such as a list whose entry started a battle, may close once the battle has
// begun: it leaves its own stack, and the current one keeps its top window.
bool GUIManager::removeFromCoveredScreen(const Ref<IGUIDialog>& window) {
    if (currentWindowStack().contains(window)) {
        return false;
    }
    if (&currentWindowStack() != &_noScreenWindowStack && _noScreenWindowStack.remove(window)) {
        return true;
    }
    // The removal is the test itself: the search ends at the first stack that held the window.
    return _screensStack.any([&](const Ptr<ScreenRef>& entry) { return entry->dialogsStack.remove(window); });
}

void GUIManager::showNextWindow() {
    if (const Ref<IGUIDialog> below = currentWindow()) {
        below->show();
        _bus->executeEventImmediately(GlobalEventsName::DialogShowed, below->name());
    } else if (!_windowQueue.empty()) {
        // One action for each call: with A and B waiting, A runs now and B when the stack is empty
        // again. The action leaves the queue before it runs, so it may safely add others.
        _windowQueue.takeFirst()();
    } else {
        _bus->executeEvent(GlobalEventsName::NoDialogsOpened);
    }
}

void GUIManager::onWindowClosed(const Ref<IGUIDialog>& window) {
    // A window that was shown has left the list already and does not touch the block. If two are
    // loaded and one closes unshown, the other still holds it.
    if (_neverShown.remove(window) && _neverShown.empty()) {
        _effects->unblockInput(BlockSender::GUIOpenWindowBlock);
    }
    // A window that is destroyed without closing still tests true here, and would pass for the top one.
    currentWindowStack().remove(window);
    checkUIMode();
    if (window->isCleanup()) {
        _platform->unloadUnusedAssets();
    }
}

void GUIManager::onBackButtonPressed() {
    // The press is dropped, not kept for later, while a screen change, blocked input or the
    // one-element lock is in force. Otherwise an open list takes it first, then the top window,
    // and the screen only when no window is open.
    if (_waitForScreenChanged || _effects->inputBlocked() || _oneElementInteractiveLock) {
        return;
    }
    if (TransitionPanel::closeAnyList()) {
        return;
    }
    if (const Ref<IGUIDialog> window = currentWindow()) {
        window->onBackButton();
    } else if (const Ref<IGUIScreen> screen = currentScreen()) {
        screen->onBackButton();
    }
}

void GUIManager::reset() {
    // First, or closing the last window would open the next one into the new run.
    _windowQueue.clear();
    closeFromTop(_noScreenWindowStack);
    // Works on a snapshot, so that a change to the screens during closing does not disturb the
    // loop.
    for (const Ptr<ScreenRef>& entry : _screensStack.snapshot()) {
        closeFromTop(entry->dialogsStack);
    }
    // Closing windows may have queued further ones in the meantime.
    _windowQueue.clear();
    _screensStack.clear();
    _noScreenWindowStack.clear();
    _handlersMap.clear();
    _currentUIMode = UIMode::None;
    _waitForScreenChanged = false;
    setBlockWindowQueue(false);
    logCurrentWindow();
}

void GUIManager::logCurrentWindow() {
    // Spares the joining of names when nothing would be written.
    if (_log->mute()) {
        return;
    }
    if (!_noScreenWindowStack.empty()) {
        _log->LogFormat(
            LogTag, "[ATTENTION] _noScreenWindowStack is not empty and contains: '{0}'. Be sure this is neccessary.",
            namesOf(_noScreenWindowStack));
    }
    const Ref<IGUIDialog> window = currentWindow();
    _log->LogFormat(LogTag, "current window changed to '{0}', current stack: '{1}' on '{2}'",
                    window ? window->name() : "none", namesOf(currentWindowStack()),
                    _screensStack.empty() ? "_noScreenWindowStack" : _screensStack.back()->screenName);
}

} // namespace tw
