#pragma once

#include "engine/input/OnScreenKeyboard.h"
#include "engine/ui/controls/Selectable.h"

namespace tw {

class Text;

/// Text that the player edits with the on-screen keyboard, shown literally in `_label`; `_placeholder` shows while it
/// is empty. A label that does not wrap scrolls with the caret.
///
/// The field follows its keyboard late in the frame. So in the frame that the keyboard is done, a `frameUpdate` still
/// finds the field focused, and may take the keyboard's text and empty it.
class InputField : public Selectable, public IPointerClickHandler {
    TW_CLASS(InputField, Selectable);

public:
    /// Raised for changes from code too.
    Event<const std::string&> onValueChanged;
    /// The focus went, for whatever reason. Cancelling puts the earlier text back first.
    Event<const std::string&> onEndEdit;

    /// 0 is none. Both hold for what is typed from the next focus on.
    int characterLimit = 0;
    KeyboardType keyboardType = KeyboardType::Default;

    const std::string& text() const { return _text; }
    void setText(std::string text);
    void setTextWithoutNotify(std::string text);
    const Ref<Text>& label() const { return _label; }
    const Ref<SceneObject>& placeholder() const { return _placeholder; }

    bool isFocused() const { return _focused; }
    /// Shows the text from its first character, with the caret there while the field is focused.
    void moveCaretToStart();
    /// Takes the focus and opens the keyboard.
    void activate();
    void deactivate();
    /// The keyboard that the field opened last; none before the first. Every field exposes it, so a screen that keeps
    /// its keyboard while the text changes needs no field of its own kind.
    const Ptr<OnScreenKeyboard>& keyboard() const { return _keyboard; }

    void onPointerClick(PointerEventData& event) override;
    void onDeselect() override;

protected:
    void whenEnabled() override;
    void whenDisabled() override;
    void lateUpdate() override;

private:
    void showText();
    std::string visiblePart(int caret);
    void showCaret();

    std::string _text;
    Ref<Text> _label;
    Ref<SceneObject> _placeholder;
    /// Made on first use; a field so that a copy of the object finds its own.
    Ref<RectTransform> _caret;

    Ptr<OnScreenKeyboard> _keyboard;
    bool _focused = false;
    std::string _textBeforeEditing;
    int _firstShown = 0;
    int _shownCaret = 0;
    float _shownWidth = 0;
    float _caretMovedAt = 0;
};

} // namespace tw
