/*
 * Keeps the look of the chat button in step with the state its owner passes in, and uses the same
 * state on a tap to open the chat or explain why it cannot.
 */
#include "game/chat/windows/ChatButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/gui/controls/tooltip/Tooltip.h"

namespace tw {

TW_FIELDS(ChatButton, _chatBtn, _chatTooltipAnchor, _iconImage, _loading);

// Before the first frame, so that no tap finds the button without its one listener.
void ChatButton::whenCreated() {
    GUIView::whenCreated();
    _chatBtn->onClick.clear();
    _chatBtn->onClick += bind(this, &ChatButton::clicked);
}

bool ChatButton::tryChangeChatState(bool isEnabled, bool serverActive) {
    // `_isEnabled` starts absent, so the first call is a change even when both arguments are
    // false.
    if (_isEnabled == isEnabled && _isServerActive == serverActive) {
        return false;
    }
    _isEnabled = isEnabled;
    _isServerActive = serverActive;
    _loading->setActive(!serverActive);
    _iconImage->object()->setActive(serverActive);
    _iconImage->setAlpha(isEnabled ? 1 : DisableAlpha);
    return true;
}

void ChatButton::clicked() {
    // An enabled state not yet told counts as disabled here.
    if (_isServerActive && _isEnabled == true) {
        onChatClick();
    } else {
        Tooltip::show(_isServerActive ? "chat_rooms_empty" : "chat_unavailable", _chatTooltipAnchor);
    }
}

} // namespace tw
