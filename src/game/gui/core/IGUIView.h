#pragma once

#include "base/Event.h"
#include "base/Weak.h"
#include "game/graphics/effects/BlurSettings.h"
#include "game/gui/core/UIMode.h"

namespace tw {

class SafeTimeCounter;
class SceneObject;

/// A screen, a window, a panel or a widget. A `Ref` to one tests false once its object is destroyed, which is all the
/// test of whether a view is still loaded that anyone needs.
class IGUIView : public virtual Object {
public:
    /// On the first frame, and for a window at each later showing.
    Event<Ref<IGUIView>> onReady;
    Event<Ref<IGUIView>> onReadyOnce;
    /// The view's object is being destroyed.
    Event<Ref<IGUIView>> onClosed;

    virtual std::string name() const = 0;
    virtual void setName(std::string name) = 0;
    /// The view has had its first frame.
    virtual bool isReady() const = 0;
    virtual bool isShowed() const = 0;
    virtual bool isActive() const = 0;
    virtual Ref<SceneObject> viewObject() const = 0;

    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void close() = 0;
    virtual void onBackButton() = 0;

    void ifOrOnReadyOnce(Action<> action);
};

/// A view that fills the screen and lives in a scene of its own, whose name it bears.
/// What kind of place a screen is, for those who wait for a quiet moment on a map.
enum class ScreenKind { Other, Region, SeaMap, Battle };

class IGUIScreen : public virtual IGUIView {
public:
    Event<Ref<IGUIScreen>> onOpen;
    Event<Ref<IGUIScreen>> onClose;
    Event<Ref<IGUIScreen>> onDestroy;

    virtual UIMode uiMode() const = 0;
    virtual bool isProfileButtonAvalible() const = 0;
    virtual ScreenKind kind() const { return ScreenKind::Other; }
};

/// A window on a screen's stack.
class IGUIDialog : public virtual IGUIView {
public:
    /// A showing begins, and has ended with its animation.
    Event<Ref<IGUIDialog>> onShow;
    Event<Ref<IGUIDialog>> onShown;
    Event<Ref<IGUIDialog>> onHide;
    /// Once, when closing starts: the moment for a presenter to disconnect.
    Event<Ref<IGUIDialog>> onClosing;
    Event<> onOk;
    Event<> onCancel;

    /// A modal window ignores `hide` and taps on the backdrop.
    bool isModal = false;

    virtual UIMode uiMode() const = 0;
    virtual Ptr<BlurSettings> blurSettings() const = 0;
    /// Whether the window below is hidden while this one shows.
    virtual bool hidePrevious() const = 0;
    /// Whether unused assets are freed once the window is gone.
    virtual bool isCleanup() const = 0;
    /// Whether a tap on the background beside it closes it, when it is not modal either.
    virtual bool closesOnBackgroundTap() const { return true; }
    virtual const Ptr<SafeTimeCounter>& safeTimer() const = 0;

    using IGUIView::close;
    using IGUIView::show;
    virtual void show(bool modal) = 0;
    /// Unless forced, it does nothing in the first half second of the window's showing.
    virtual void close(bool force, bool withAnimation) = 0;
};

} // namespace tw
