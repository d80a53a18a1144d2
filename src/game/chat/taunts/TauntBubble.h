#pragma once

#include "game/gui/core/views/GUIView.h"

namespace tw {

class Button;
class Canvas;
class Text;

/// A taunt's speech bubble ("GUI/Widgets/TauntBubble"). It opens towards the middle of the screen; a tap hides it.
class TauntBubble : public GUIView {
    TW_CLASS(TauntBubble, GUIView);

    using GUIView::show;
    void show(const std::string& localeId);
    bool shown() const { return isActive(); }

protected:
    void whenCreated() override;
    /// Each time the bubble comes into sight.
    void whenEnabled() override;

private:
    void place();

    Ref<Text> _text;
    Ref<Button> _button;
    Ref<Canvas> _canvas;
};

} // namespace tw
