#pragma once

#include "base/Event.h"
#include "base/Record.h"
#include "engine/input/Input.h"

#include <string>

namespace tw {

enum class KeyboardStatus { Visible, Done, Canceled, LostFocus };

enum class KeyboardType { Default, Integer };
TW_ENUM(KeyboardType);

/// One session of text entry, to be polled. On a desktop the real keyboard stands in: Enter is "done" and Escape
/// cancels. The text stays readable and writable after the session has ended.
class OnScreenKeyboard : public virtual Object {
public:
    /// Takes over from the keyboard that is open. A `characterLimit` of 0 is none.
    static Ptr<OnScreenKeyboard> open(std::string_view text, KeyboardType type = KeyboardType::Default,
                                      int characterLimit = 0);
    /// The keyboard that is open, if any.
    static Ptr<OnScreenKeyboard> visible();

    /// Raised whenever the device keyboard's size changes, with the height and width in screen pixels of the screen
    /// that it leaves free: its top edge counted from the top of the screen, so the screen's full height while it is
    /// closed. A desktop's keyboard covers nothing of the screen and reports nothing.
    static Event<float, float>& onSizeChanged();
    /// The device's side: its keyboard now has this size.
    static void reportSize(float height, float width);

    OnScreenKeyboard(KeyboardType type, int characterLimit);

    KeyboardStatus status() const { return _status; }
    std::string text() const;
    /// Puts the caret at the end.
    void setText(std::string_view text);
    /// In characters.
    int caret() const { return int(_caret); }
    void setCaret(int caret);

    /// Leaves out what the type and the limit do not allow.
    void insert(std::string_view text);
    void pressKey(Key key);
    void close() { finish(KeyboardStatus::LostFocus); }

private:
    bool accepts(char32_t character) const;
    void finish(KeyboardStatus status);

    KeyboardType _type;
    int _characterLimit;
    KeyboardStatus _status = KeyboardStatus::Visible;
    std::u32string _text;
    std::size_t _caret = 0;
};

} // namespace tw
