/*
 * Mirrors an on-screen keyboard into a label while the field is focused. activate() opens the
 * keyboard, lateUpdate() follows its text and caret, and deactivate() takes the final text and
 * raises onEndEdit. A new text goes through setTextWithoutNotify(), which brings the keyboard and
 * the label in step with it. In a label that scrolls, an index is the one in the whole text less
 * _firstShown.
 */
#include "engine/ui/controls/InputField.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tw {
namespace {

constexpr float kCaretWidth = 4;
constexpr float kBlinkSeconds = 1;

} // namespace

TW_TABLE(InputField) {
    TW_MEMBERS(_text, characterLimit, keyboardType, _label);
    TW_OPTIONAL(_placeholder, _caret);
}

void InputField::setText(std::string text) {
    if (text != _text) {
        setTextWithoutNotify(std::move(text));
        // Listeners get a copy, since one of them may set the text again while the event still
        // runs.
        onValueChanged(std::string(_text));
    }
}

void InputField::setTextWithoutNotify(std::string text) {
    _text = std::move(text);
    // Text that has just come from the keyboard is equal here, so it is not written back.
    if (_focused && _keyboard->text() != _text) {
        _keyboard->setText(_text);
    }
    showText();
}

void InputField::moveCaretToStart() {
    if (_focused) {
        _keyboard->setCaret(0);
    }
    _firstShown = 0;
    showText();
}

void InputField::activate() {
    if (_focused || !acceptsInput()) {
        return;
    }
    select();
    _focused = true;
    _textBeforeEditing = _text;
    _keyboard = OnScreenKeyboard::open(_text, keyboardType, characterLimit);
    showText();
}

void InputField::deactivate() {
    if (!_focused) {
        return;
    }
    // Cleared before the text is set: setText() then leaves the closed keyboard alone, and a
    // listener that calls deactivate() again returns at once.
    _focused = false;
    _keyboard->close();
    setText(_keyboard->status() == KeyboardStatus::Canceled ? _textBeforeEditing : _keyboard->text());
    showText();
    onEndEdit(std::string(_text));
}

void InputField::lateUpdate() {
    if (_focused && (_keyboard->status() != KeyboardStatus::Visible || !isInteractable())) {
        deactivate();
    }
    // Asked again, because deactivate() above clears it.
    if (_focused) {
        setText(_keyboard->text());
    }
    if (_label->rectTransform()->size().x != _shownWidth || (_focused && _keyboard->caret() != _shownCaret)) {
        showText();
    }
    showCaret();
}

void InputField::showText() {
    // Without focus the caret counts as 0, which brings a scrolled label back to the start of its
    // text.
    _shownCaret = _focused ? _keyboard->caret() : 0;
    _shownWidth = _label->rectTransform()->size().x;
    _caretMovedAt = Time::unscaledTime();
    _label->setRichText(false);
    _label->setText(_label->wrap() ? _text : visiblePart(_shownCaret));
    if (_placeholder) {
        _placeholder->setActive(_text.empty());
    }
}

/// Scrolls as little as brings the caret into the label.
std::string InputField::visiblePart(int caret) {
    const int length = text::length(_text);
    const auto part = [&](int first, int end) { return text::substring(_text, first, end - first); };
    const auto fits = [&](int first, int end) { return _label->preferredWidthOf(part(first, end)) <= _shownWidth; };
    caret = std::min(caret, length);
    // Grows the part leftwards from the caret, but not past the old start. If four characters fit,
    // a caret at 9 with _firstShown 3 gives a start of 5; a caret moved back to 6 then keeps that
    // 5, and one at 2 makes it 2.
    int first = caret;
    while (first > std::min(_firstShown, caret) && fits(first - 1, caret)) {
        --first;
    }
    int end = caret;
    while (end < length && fits(first, end + 1)) {
        ++end;
    }
    // Fills the room that deleting leaves at the end: with four fitting, a start of 5 and a text
    // cut to 7 characters, the start goes back to 3.
    while (end == length && first > 0 && fits(first - 1, end)) {
        --first;
    }
    _firstShown = first;
    return part(first, end);
}

void InputField::showCaret() {
    if (_focused && !_caret) {
        _caret = RectTransform::create("Caret", _label);
        _caret->object()->addComponent<Image>()->setRaycastTarget(false);
    }
    if (!_caret) {
        return;
    }
    // Lit in the first half of each second since showText() last ran: on at 0.3 seconds, off at
    // 1.7. Typing restarts the count, so the caret stays lit meanwhile.
    const bool lit = math::repeat(Time::unscaledTime() - _caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2;
    _caret->object()->setActive(_focused && lit);
    if (_focused) {
        const Rect place = _label->caretRect(_shownCaret - _firstShown);
        _caret->setSize({kCaretWidth, place.height});
        _caret->setLocalPosition(Vec3(place.center()));
        _caret->getComponent<Image>()->setColor(_label->color());
    }
}

void InputField::onPointerClick(PointerEventData& event) {
    // The first tap puts the caret at the end, where one writes on; further taps place it.
    const std::optional<Vec2> point = _label->rectTransform()->screenPointToLocal(event.position, event.pressCamera());
    if (_focused && point) {
        _keyboard->setCaret(_firstShown + _label->caretIndexAt(*point));
    }
    activate();
}

void InputField::onDeselect() {
    Selectable::onDeselect();
    deactivate();
}

void InputField::whenEnabled() {
    Selectable::whenEnabled();
    showText();
}

void InputField::whenDisabled() {
    Selectable::whenDisabled();
    deactivate();
    // deactivate() does not touch the caret object, so it is hidden here.
    showCaret();
}

} // namespace tw
