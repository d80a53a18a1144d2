#pragma once

#include "game/gui/core/views/GUIView.h"

namespace tw {

class Button;
class Image;

/// The chat button beside a map. It explains itself when the chat cannot be opened.
///
/// Whether the chat is enabled for the player at all is kept by the owner (`_isChatActive` of the map buttons and of
/// the sea screen), which applies states only while it is set: a public `isActive` here would hide the view's own.
class ChatButton : public GUIView {
    TW_CLASS(ChatButton, GUIView);

    static constexpr float DisableAlpha = 0.5f;

    Event<> onChatClick;

    /// `isEnabled`: the player has rooms. Tells whether anything changed.
    bool tryChangeChatState(bool isEnabled, bool serverActive);

protected:
    void whenCreated() override;

private:
    void clicked();

    Ref<Button> _chatBtn;
    /// Where the tooltips show.
    Ref<RectTransform> _chatTooltipAnchor;
    Ref<Image> _iconImage;
    Ref<SceneObject> _loading;
    std::optional<bool> _isEnabled;
    bool _isServerActive = false;
};

} // namespace tw
