#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace tw {

class Button;
class InputField;
class RectTransform;

/// A line of text entry that keeps clear of the device's keyboard, with buttons to send and to give up.
class CustomKeyboard : public Component {
    TW_CLASS(CustomKeyboard, Component);

    /// The one that lasts across scenes, made on first use.
    static Ref<CustomKeyboard> ShowKeyboard();

    /// Emptied whenever the keyboard goes: subscribe after each showing.
    Event<const std::string&> onSendMessage;
    /// As the bar goes, with what is left unsent in it (nothing after a send); emptied as `onSendMessage` is.
    Event<const std::string&> onClosed;

    void show();
    /// Text that the bar starts from, as a line typed elsewhere before the bar was asked for.
    void setDraft(const std::string& text);
    void send();
    void closeSend();
    /// The part of the screen that the device's keyboard leaves free, in pixels (see `OnScreenKeyboard`): the bar
    /// stands on the keyboard's top edge.
    void trySizeChange(float height, float width);

protected:
    void whenStarted() override;
    void whenEnabled() override;
    void whenDisabled() override;

private:
    static constexpr float kNoHeight = -250;

    void frameUpdate() override;
    void setSizes(float height, float width);

    Ref<RectTransform> editTextGO;
    /// The edit box over the device keyboard: its done status sends, and the back key (its cancel) closes the bar.
    Ref<InputField> testNativeEdit;
    Ref<Button> _closeSendBtn;
    Ref<Button> _sendMessageBtn;
    float _lastHeight = kNoHeight;
    float _lastWidth = 0;
};

} // namespace tw
