#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace tw {

class Button;
class Sprite;
class Text;

/// One tab, beside its `Button`. It is selected exactly when its object's name says so, which tutorials look for.
class TabButton : public Component {
    TW_CLASS(TabButton, Component);

    static constexpr char SelectedMarker[] = "_Selected";

    /// May be absent. Plain and tagged labels are one component, so there is no second, rich-text label to fall back
    /// on.
    Ref<Text> text;

    Ref<Button> button() const;
    bool isSelected() const;
    /// Calls `setSelected` if that is a change.
    void setIsSelected(bool selected);
    bool isEnabled() const { return object()->activeSelf(); }
    void setIsEnabled(bool enabled) { object()->setActive(enabled); }

    /// Names and colours the tab. An override that gives another look calls `markSelected`.
    virtual void setSelected(bool toSelected);

protected:
    void markSelected(bool selected);

    /// Of the selected tab's image, and of the other tabs' labels.
    Color _selected = Color::white();
    Color _deselected = Color::black();
    /// Of the selected tab's label.
    Color _deselectedTextColor = Color::black();
    /// Without these the image keeps its sprite.
    Ptr<Sprite> _selectedSprite;
    Ptr<Sprite> _deselectedSprite;
};

} // namespace tw
