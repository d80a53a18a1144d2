#pragma once

#include "engine/math/Vec.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class Button;
class Canvas;
class Text;

/// A taunt's speech bubble ("GUI/Widgets/TauntBubble"). It opens towards the middle of the screen, and slides back onto
/// it where its captain stands too near an edge for the whole bubble; a tap hides it.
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
    /// In every frame, since its captain moves with the map and the bubble grows with its text.
    void lateUpdate() override;
    void keepOnScreen();

    Ref<Text> _text;
    Ref<Button> _button;
    Ref<Canvas> _canvas;
    /// Where `place` stood the bubble, beside its captain; it slides from there only as far as the screen asks.
    Vec2 _home;
};

} // namespace tw
