#pragma once

#include "base/Format.h"
#include "game/gui/core/navigation/TransitionButton.h"

namespace tw {

class GUILocalized;
class Text;

/// A row of the navigation panel's lists ("GUI/Widgets/TransitionSubbutton"). Other windows use it, without `init`,
/// as a filter button.
class TransitionSubbutton : public LockableTransition {
    TW_CLASS(TransitionSubbutton, LockableTransition);

    /// Whether the panel lists it now.
    Delegate<bool()> isShown;

    void init(const std::string& buttonName, Action<> onClick, bool isEven, Delegate<bool()> shown = {});
    /// Shows the text of that key.
    void translate(const Ref<GUILocalized>& localize, const std::string& buttonName);
    /// Fills the places in the label's own key.
    void translate(const FormatArgs& pathInjections);
    /// The monochrome parts invert while it is held.
    void initMonoChromeEffect();
    void changeButtonEven(bool isEven);
    void changeSelected(bool isSelected);

private:
    /// One label component draws plain and tagged text alike, so there is no second, plain label to fall back on.
    Ref<Text> _label;
    Ref<Image> _icon;
    Ref<Text> _labelMono;
    Ref<Image> _backMono;
    Color _selected = Color::white();
    Color _deselected = Color::black();
};

} // namespace tw
