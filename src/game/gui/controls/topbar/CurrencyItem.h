#pragma once

#include "game/gui/controls/topbar/Currency.h"
#include "game/gui/core/views/GUIView.h"

namespace tw {

class Animator;
class IGUIAnimation;
class Image;
class Sprite;
class Text;

/// One currency's icon and amount.
class CurrencyItem : public GUIView {
    TW_CLASS(CurrencyItem, GUIView);

    using GUIView::show;
    /// Throws unless it is a single kind.
    void show(Currency::Type type);
    void set(int value);
    /// Floats the difference and counts towards the new amount.
    void update(int valueWas, int valueNow);
    /// The amount written last rather than the text read back, which a grouped amount of four digits would not give.
    int valueShown() const { return _valueShown; }

    // For trying the effect from the inspector.
    void testIncome() { update(1000, 1100); }
    void testDecrease() { update(1000, 900); }

protected:
    void whenCreated() override;

private:
    void write(int value);

    Ref<Image> _icon;
    Ref<Image> _iconOverlay;
    Ref<Image> _background;
    Ptr<Sprite> _leftCornerCutBackground;
    Ref<Text> _value;
    Ref<Text> _diff;
    Ref<Animator> _animator;
    int _valueShown = 0;
    LazyInjection<IGUIAnimation> _guiAnimation;
};

} // namespace tw
