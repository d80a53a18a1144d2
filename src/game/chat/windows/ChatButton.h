#pragma once

#include "game/gui/core/views/GUIView.h"

namespace tw {

class Button;
class Image;

/// The chat button beside a map. It explains itself when the chat cannot be opened.
class ChatButton : public GUIView {
    TW_CLASS(ChatButton, GUIView);

    static constexpr float DisableAlpha = 0.5f;

    Event<> onChatClick;

    /// `isEnabled`: the player has rooms. Tells whether anything changed.
    bool tryChangeChatState(bool isEnabled, bool serverActive);

protected:
    void whenStarted() override;

private:
    void clicked();

    Ref<Button> _chatBtn;
    Ref<Image> _iconImage;
    Ref<SceneObject> _loading;
    std::optional<bool> _isEnabled;
    bool _isServerActive = false;
};

} // namespace tw
