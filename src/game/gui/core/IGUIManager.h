#pragma once

#include "base/List.h"
#include "game/gui/core/IGUIView.h"

#include <optional>

namespace tw {

class GUIDialog;

/// Opens, stacks and closes every screen and window. Each screen has a stack of windows of its own.
class IGUIManager : public virtual Object {
public:
    Event<> onBeforeScreenOpening;
    Event<> onAfterScreenOpened;

    /// The top window of the current screen, if any.
    virtual Ref<IGUIDialog> currentWindow() = 0;
    virtual Ref<IGUIScreen> currentScreen() = 0;
    /// Bottom first.
    virtual List<std::string> screenNamesStack() const = 0;
    /// The window that was on top when a screen was last opened over another.
    virtual Ref<IGUIView> prevDialog() const = 0;
    virtual int screenStackSize() const = 0;
    /// Destroyed windows that are still listed count.
    virtual int currentWindowStackSize() = 0;
    virtual bool isGameOnPause() const = 0;
    /// From a change of screen's start until its fader has covered the screen, which is still current meanwhile.
    virtual bool changingScreen() const = 0;

    /// While set, closing a window reveals no other. The next screen clears it.
    virtual bool blockWindowQueue() const = 0;
    virtual void setBlockWindowQueue(bool block) = 0;

    /// A new, hidden window from "GUI/Dialogs/<class name>", or none when that is missing. Input is blocked until it
    /// has been shown, so always show it.
    template <class T>
    Ref<T> loadWindow() {
        return loadWindow(T::staticType()).template as<T>();
    }
    virtual Ref<IGUIDialog> loadWindow(const ClassType& windowClass) = 0;

    /// The current screen's windows of that class, bottom first.
    template <class T>
    List<Ref<T>> getAllWindows() {
        List<Ref<T>> found;
        for (const Ref<IGUIDialog>& window : openWindows()) {
            if (const Ref<T> wanted = window.as<T>()) {
                found.push_back(wanted);
            }
        }
        return found;
    }
    virtual List<Ref<IGUIDialog>> openWindows() = 0;

    /// Runs the action as soon as no window is open.
    virtual void enqueueDialog(Action<> openAction) = 0;

    /// Opens the screen named like the class, in place of the current one if that has the same name. `condition`
    /// chooses its environment in the scene map. Ignored while another change of screen waits for its fader.
    template <class T>
    void openScreen(const std::string& condition = {}, Action<Ref<T>> onCreated = {}) {
        openScreen(T::staticType(), condition,
                   [onCreated](Ref<IGUIScreen> screen) { onCreated.callIfSet(screen.as<T>()); });
    }
    virtual void openScreen(const ClassType& screenClass, const std::string& condition,
                            Action<Ref<IGUIScreen>> onCreated) = 0;
    virtual void openScreen(const std::string& screenName, const std::string& condition = {},
                            bool ignoreWaitForScreenChanged = false) = 0;

    /// Also fires "open_prev_screen", which the form with a list does not.
    virtual void openPreviousScreen() = 0;
    /// Goes on past the screens of these names.
    virtual void openPreviousScreen(const List<std::string>& skipScreens) = 0;

    /// Every screen calls this on its first frame. One that nobody opened becomes the only one of the stack.
    virtual void registerScreen(const Ref<IGUIScreen>& screen) = 0;
    /// Closes all windows and forgets all screens.
    virtual void reset() = 0;
    /// Forgets all screens and their windows, and closes none.
    virtual void clearScreenStack() = 0;
};

} // namespace tw
