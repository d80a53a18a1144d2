/*
 * Runs one session of text entry at a time, kept in a function-local slot that `open` replaces and
 * `visible` filters by status. The text is held as code points, so that the caret and the limit
 * count characters rather than bytes. Typing goes through `insert` and `accepts`, editing and
 * ending through `pressKey`. An ended session stays in the slot until the next `open`.
 */
#include "engine/input/OnScreenKeyboard.h"

#include "base/Fields.h"
#include "base/Text.h"

#include <algorithm>

namespace tw {
namespace {

Ptr<OnScreenKeyboard>& current() {
    static Ptr<OnScreenKeyboard> instance;
    return instance;
}

} // namespace

TW_ENUM_VALUES(KeyboardType, Default, Integer);

Ptr<OnScreenKeyboard> OnScreenKeyboard::open(std::string_view text, KeyboardType type, int characterLimit) {
    if (const Ptr<OnScreenKeyboard> previous = visible()) {
        // Ends the old session first, so that whoever still polls it sees `LostFocus` instead of
        // waiting on it.
        previous->close();
    }
    current() = make<OnScreenKeyboard>(type, characterLimit);
    current()->setText(text);
    return current();
}

Ptr<OnScreenKeyboard> OnScreenKeyboard::visible() {
    return current() && current()->status() == KeyboardStatus::Visible ? current() : nullptr;
}

Event<float, float>& OnScreenKeyboard::onSizeChanged() {
    static Event<float, float> sizeChanged;
    return sizeChanged;
}

void OnScreenKeyboard::reportSize(float height, float width) {
    onSizeChanged()(height, width);
}

OnScreenKeyboard::OnScreenKeyboard(KeyboardType type, int characterLimit)
    : _type(type), _characterLimit(characterLimit) {}

std::string OnScreenKeyboard::text() const {
    return text::fromCodePoints(_text);
}

// Does not go through `accepts`, so the text may exceed the limit; `insert` then adds nothing
// until enough is deleted.
void OnScreenKeyboard::setText(std::string_view text) {
    _text = text::toCodePoints(text);
    _caret = _text.size();
}

void OnScreenKeyboard::setCaret(int caret) {
    _caret = std::size_t(std::clamp(caret, 0, int(_text.size())));
}

bool OnScreenKeyboard::accepts(char32_t character) const {
    if (_characterLimit > 0 && int(_text.size()) >= _characterLimit) {
        return false;
    }
    return _type == KeyboardType::Integer ? character >= U'0' && character <= U'9' : character >= U' ';
}

void OnScreenKeyboard::insert(std::string_view text) {
    for (const char32_t typed : text::toCodePoints(text)) {
        // A pasted line break becomes a space, which an Integer keyboard then drops: "1\n2" goes
        // in as "12".
        const char32_t character = typed == U'\n' || typed == U'\t' ? U' ' : typed;
        if (accepts(character)) {
            _text.insert(_caret++, 1, character);
        }
    }
}

void OnScreenKeyboard::pressKey(Key key) {
    switch (key) {
    case Key::Enter:
        finish(KeyboardStatus::Done);
        break;
    case Key::Escape:
        finish(KeyboardStatus::Canceled);
        break;
    case Key::Backspace:
        if (_caret > 0) {
            _text.erase(--_caret, 1);
        }
        break;
    case Key::Delete:
        // Erasing at the end of the text is valid and removes nothing.
        _text.erase(_caret, 1);
        break;
    case Key::Left:
        setCaret(caret() - 1);
        break;
    case Key::Right:
        setCaret(caret() + 1);
        break;
    case Key::Home:
        _caret = 0;
        break;
    case Key::End:
        _caret = _text.size();
        break;
    case Key::Other:
        break;
    }
}

void OnScreenKeyboard::finish(KeyboardStatus status) {
    // The first ending wins: closing a session that is already Done leaves it Done.
    if (_status == KeyboardStatus::Visible) {
        _status = status;
    }
}

} // namespace tw
