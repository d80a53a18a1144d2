/*
 * Takes a window from showing, through its fades, to closing. Showing starts the safe timer, and
 * an unforced close, OK and cancel do nothing until that timer calls the window safe. With
 * animation allowed, onShown and the base view's close wait for the end of a fade; without it they
 * come at once. Subclasses take part by overriding allowAnimation() and closeImpl().
 */
#include "game/gui/core/views/GUIDialog.h"

#include "base/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/gui/controls/tweens/IGUIAnimation.h"
#include "game/gui/core/utils/GUIUtils.h"
#include "game/gui/core/views/SafeTimeCounter.h"

namespace tw {
namespace {

constexpr float kAppearScale = 0.5f;
constexpr float kDisappearScale = 1.2f;

} // namespace

TW_TABLE(GUIDialog) {
    TW_MEMBERS(_winSpecialized, okHandle, cancelHandle);
    TW_OPTIONAL(_topIcon, _background, _backIcon, _loading, _closeButton);
}
TW_TABLE(GameplayWindow) {}
TW_TABLE(BulkyWindow) {}

GUIDialog::GUIDialog() : _blurSettings(make<BlurSettings>()), _safeTimer(make<SafeTimeCounter>()) {}

void GUIDialog::whenCreated() {
    GUIView::whenCreated();
    if (_closeButton) {
        _closeButton->onClick += bind(this, [this] { close(); });
    }
    // The cast works here because the object is complete. In the constructor the dynamic type
    // would still be GUIDialog, and a GameplayWindow would count as full-screen too.
    _isFullScreenWindow = !dynamic_cast<GameplayWindow*>(this);
    if (_winSpecialized != WindowSpecialized::None) {
        setWindowSpecialized(_winSpecialized);
    }
}

void GUIDialog::setWindowSpecialized(WindowSpecialized section) {
    GUIUtils::setTopIconWindowSpec(_topIcon, section);
    GUIUtils::setBackWindowSpec(_background, section);
    GUIUtils::setBackIconWindowSpec(_backIcon, section);
    _winSpecialized = section;
}

void GUIDialog::setLoadingActive(bool active) {
    if (_loading) {
        _loading->setActive(active);
    }
}

void GUIDialog::show(bool modal) {
    // Stored before the early return, so calling this on a window that already shows changes its
    // modality and nothing else.
    isModal = modal;
    if (isShowed()) {
        return;
    }
    onShow(this);
    _safeTimer->start();
    GUIView::show();
    if (allowAnimation()) {
        playAppear();
    } else {
        onShown(this);
    }
    if (_winSpecialized != WindowSpecialized::None) {
        setWindowSpecialized(_winSpecialized);
    }
    TryReady();
}

void GUIDialog::hide() {
    // A modal window stays up and raises no onHide.
    if (!isModal) {
        onHide(this);
        GUIView::hide();
    }
}

void GUIDialog::close(bool force, bool withAnimation) {
    if (!force && !_safeTimer->isSafe()) {
        return;
    }
    if (onClosing) {
        // Taken first, since a handler may close the window again.
        const Event<Ref<IGUIDialog>> closing = std::exchange(onClosing, {});
        closeImpl();
        closing(this);
    }
    // The handlers above may have destroyed the object, and then there is nothing left to fade or
    // close.
    if (!object()) {
        return;
    }
    if (allowAnimation() && withAnimation) {
        playDisappear();
    } else {
        GUIView::close();
    }
}

void GUIDialog::onBackButton() {
    // A button switched off through one of its parents counts as hidden too. Going through onClick
    // also runs the handlers that others have added to the button.
    if (_closeButton && _closeButton->object()->activeInHierarchy()) {
        _closeButton->onClick();
    }
}

void GUIDialog::okHandle() {
    if (_safeTimer->isSafe()) {
        close();
        onOk();
    }
}

void GUIDialog::cancelHandle() {
    if (_safeTimer->isSafe()) {
        close();
        onCancel();
    }
}

void GUIDialog::playAppear() {
    const auto fade = make<FaderSettings>();
    fade->target = object();
    fade->time = FadeInTime;
    fade->isFadeIn = true;
    fade->easeType = _isFullScreenWindow ? EaseCurveType::easeInCubic : EaseCurveType::easeOutCubic;
    fade->onComplete = bind(this, [this] { onShown(this); });
    _guiAnimation->fadeObject(fade);
    playScale(kAppearScale, 1);
}

void GUIDialog::playDisappear() {
    const auto fade = make<FaderSettings>();
    fade->target = object();
    fade->time = FadeOutTime;
    // The base version is named on purpose of order: close() would come back here and start the
    // fade again.
    fade->onComplete = bind(this, [this] { GUIView::close(); });
    _guiAnimation->fadeObject(fade);
    playScale(1, kDisappearScale);
}

void GUIDialog::playScale(float from, float to) {
    if (!_isFullScreenWindow) {
        return;
    }
    const auto scale = make<ScalingSettings>();
    scale->target = object();
    scale->time = FadeInTime;
    scale->from = from;
    scale->to = to;
    _guiAnimation->scaleObject(scale);
}

} // namespace tw
