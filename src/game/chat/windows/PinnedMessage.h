#pragma once

#include "game/gui/core/views/GUIView.h"

namespace tw {

class Button;
class RectTransform;
class Text;

/// The clan room's pinned message over the list: one cut line that a tap opens to the whole text. Who may pin also
/// gets the button that takes it down.
class PinnedMessage : public GUIView {
    TW_CLASS(PinnedMessage, GUIView);

    static constexpr float StartHeight = 220;
    /// Kept free between the panel and the list.
    static constexpr float Gap = 20;

    Event<> onUnpinned;
    /// The height the list must leave free; 0 while hidden.
    Event<float> onChangeMessageHeight;

    /// Players' text: shown as it was written.
    void init(const std::string& text);
    void setInactiveState();

    bool isExpanded() const { return _contextShow; }

protected:
    void whenCreated() override;

private:
    void clicked();
    void unpin();
    void reportHeight();

    Ref<RectTransform> rect;
    Ref<Button> pinnedClick;
    Ref<Button> unpinButton;
    Ref<Text> pinnedText;
    Ref<Text> pinnedTextLong;

    bool _contextShow = false;
    float _startheight = StartHeight;
};

} // namespace tw
