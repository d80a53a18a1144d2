#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class Button;
class Canvas;
class RectTransform;
class Text;

/// A taunt's speech bubble ("GUI/Widgets/TauntBubble"). It opens towards the middle of the screen, and slides back onto
/// it where its captain stands too near an edge for the whole bubble; a tap hides it. A view whose neighbours it would
/// cover, as a row of a list, gives it a place of its own to stand in instead.
class TauntBubble : public GUIView {
    TW_CLASS(TauntBubble, GUIView);

    using GUIView::show;
    void show(const std::string& localeId);
    bool shown() const { return isActive(); }
    /// An area to the right of the captain, on the same canvas, in which the bubble stands with its tail towards them;
    /// none puts it back beside its captain.
    void standIn(const Ref<RectTransform>& place);
    /// Whether it shows beside its captain, rather than in a place of its own.
    bool besideItsCaptain() const { return !_place && isActive(); }
    /// Its box on the screen as it stands beside its captain; none in a place of its own.
    std::optional<Rect> boxBesideItsCaptain() const;

protected:
    void whenCreated() override;
    /// Each time the bubble comes into sight.
    void whenEnabled() override;

private:
    void place();
    /// In every frame, since its captain moves with the map and the bubble grows with its text.
    void lateUpdate() override;
    void keepOnScreen();
    void standInPlace();

    Ref<Text> _text;
    Ref<Button> _button;
    Ref<Canvas> _canvas;
    Ref<RectTransform> _place;
    /// Where `place` stood the bubble, beside its captain; it slides from there only as far as the screen asks.
    Vec2 _home;
};

} // namespace tw
