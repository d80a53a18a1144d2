#pragma once

#include "game/gui/core/style/WindowSpecialized.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class Button;
class IGUIAnimation;
class Image;

/// A window on the stack; its template extends "Kit/Dialog" (see docs/interface.md). A class that overrides one form
/// of `show` or `close` keeps the other with `using GUIDialog::show;`.
class GUIDialog : public GUIView, public virtual IGUIDialog, public IGUISpecialized {
    TW_CLASS(GUIDialog, GUIView);

    static constexpr float FadeInTime = 0.15f;
    static constexpr float FadeOutTime = 0.075f;

    GUIDialog();

    UIMode uiMode() const override { return UIMode::Blur_Pause_Background_CameraOff; }
    Ptr<BlurSettings> blurSettings() const override { return _blurSettings; }
    bool hidePrevious() const override { return true; }
    bool isCleanup() const override { return false; }
    const Ptr<SafeTimeCounter>& safeTimer() const override { return _safeTimer; }

    void setWindowSpecialized(WindowSpecialized section) override;
    /// Switches the template's `_loading` sign, if it has one.
    virtual void setLoadingActive(bool active);

    void show() override { show(isModal); }
    void show(bool modal) override;
    void hide() override;
    void close() override { close(false, true); }
    void close(bool force, bool withAnimation) override;
    /// Clicks the close button, if that shows.
    void onBackButton() override;

    /// For the OK and cancel buttons: closes, then raises the event. Nothing in the first half second.
    virtual void okHandle();
    virtual void cancelHandle();
    void executeOkEvent() { onOk(); }
    void executeCancelEvent() { onCancel(); }

protected:
    void whenCreated() override;

    /// Before the first showing.
    void setSafeTimer(const Ptr<SafeTimeCounter>& timer) { _safeTimer = timer; }
    virtual bool allowAnimation() const { return true; }
    /// Once, when closing starts.
    virtual void closeImpl() {}

    Ref<Image> _topIcon;
    Ref<Image> _background;
    Ref<Image> _backIcon;
    Ref<SceneObject> _loading;
    Ref<Button> _closeButton;
    Ptr<BlurSettings> _blurSettings;
    LazyInjection<IGUIAnimation> _guiAnimation;

private:
    void playAppear();
    void playDisappear();
    void playScale(float from, float to);

    WindowSpecialized _winSpecialized = WindowSpecialized::None;
    Ptr<SafeTimeCounter> _safeTimer;
    bool _isFullScreenWindow = true;
};

/// A window over the running scene: no blur and no pause, and it only fades.
class GameplayWindow : public GUIDialog {
    TW_CLASS(GameplayWindow, GUIDialog);

    UIMode uiMode() const override { return UIMode::Background_Labels; }
};

/// A large window, after which unused assets are freed.
class BulkyWindow : public GUIDialog {
    TW_CLASS(BulkyWindow, GUIDialog);

    bool isCleanup() const override { return true; }
};

} // namespace tw
