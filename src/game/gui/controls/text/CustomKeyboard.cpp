/*
 * Takes a line of text from a bar and hands it to subscribers. The send button and the device
 * keyboard's done status both lead to `send`, which ends in `closeSend`; the other button and a
 * cancel go straight there. Disabling the object drops the subscribers, so closing reports first
 * and disables last.
 */
#include "game/gui/controls/text/CustomKeyboard.h"

#include "base/Fields.h"
#include "engine/device/Screen.h"
#include "engine/input/OnScreenKeyboard.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "game/core/ioc/TheGame.h"
#include "game/gui/core/IGUILoader.h"
#include "game/gui/core/utils/GUIUtils.h"

namespace tw {

TW_FIELDS(CustomKeyboard, editTextGO, testNativeEdit, _closeSendBtn, _sendMessageBtn);

Ref<CustomKeyboard> CustomKeyboard::ShowKeyboard() {
    static Ref<CustomKeyboard> instance;
    if (!instance) {
        instance = service<IGUILoader>()->loadWidget<CustomKeyboard>(nullptr, true);
        // Only this one outlives scenes: a keyboard placed in a window's template goes with its window.
        instance->object()->keepAcrossScenes();
    }
    // Active before `show`: an edit box in an inactive object refuses the focus.
    instance->object()->setActive(true);
    instance->show();
    return instance;
}

void CustomKeyboard::whenStarted() {
    OnScreenKeyboard::onSizeChanged() += bind(this, &CustomKeyboard::trySizeChange);
    _closeSendBtn->onClick.clear();
    _closeSendBtn->onClick += bind(this, &CustomKeyboard::closeSend);
    _sendMessageBtn->onClick.clear();
    _sendMessageBtn->onClick += bind(this, &CustomKeyboard::send);
}

void CustomKeyboard::whenEnabled() {
    if (_lastHeight > 0 && _lastWidth > 0) {
        setSizes(_lastHeight, _lastWidth);
    }
    // With the height forgotten, the next report passes the comparison in `trySizeChange` even if
    // it brings the same height.
    _lastHeight = kNoHeight;
}

void CustomKeyboard::frameUpdate() {
    if (!testNativeEdit->isFocused()) {
        return;
    }
    if (testNativeEdit->keyboard()->status() == KeyboardStatus::Done) {
        // `send` reads the box, so the device keyboard's final text has to be in it first.
        testNativeEdit->setTextWithoutNotify(testNativeEdit->keyboard()->text());
        send();
    } else if (testNativeEdit->keyboard()->status() == KeyboardStatus::Canceled) {
        closeSend();
    }
}

void CustomKeyboard::show() {
    editTextGO->object()->setActive(true);
    testNativeEdit->activate();
}

void CustomKeyboard::whenDisabled() {
    onSendMessage.clear();
    onClosed.clear();
}

void CustomKeyboard::setDraft(const std::string& text) {
    testNativeEdit->setTextWithoutNotify(text);
}

void CustomKeyboard::send() {
    const std::string text(testNativeEdit->text());
    // Emptied after the copy is taken and before `closeSend`, which reports whatever the box still
    // holds.
    testNativeEdit->setText({});
    onSendMessage(text);
    closeSend();
}

void CustomKeyboard::closeSend() {
    // If a handler of `onSendMessage` has already closed the bar, this keeps `onClosed` from
    // running again.
    if (object()->activeSelf()) {
        onClosed(std::string(testNativeEdit->text()));
    }
    object()->setActive(false);
}

void CustomKeyboard::trySizeChange(float height, float width) {
    // A free height equal to the screen's leaves the bar where it is, as does a height already
    // applied.
    if (static_cast<int>(height) != Screen::height() && height != _lastHeight) {
        setSizes(height, width);
    }
}

void CustomKeyboard::setSizes(float height, float width) {
    // The keyboard's own rectangle is read here rather than kept: it is the same transform for the component's life.
    const float unitsAcross = RectTransform::of(object())->size().x / Screen::width();
    editTextGO->setAnchoredPosition(
        {editTextGO->anchoredPosition().x, -GUIUtils::CanvasReferenceHeight / Screen::height() * height});
    // On a 1000-pixel screen 2000 units wide, a pixel is 2 units, so a free width of 900 gives 2 *
    // (900 - 1000) = -200.
    editTextGO->setOffsetMax({unitsAcross * (width - Screen::width()), editTextGO->offsetMax().y});
    _lastHeight = height;
    _lastWidth = width;
}

} // namespace tw
