/*
 * Keeps an on/off state that clicks flip and code can set.
 */
#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace tw {

class Button;
class Image;

/// A box with a tick ("GUI/Widgets/CheckBox").
class CheckBox : public Component {
    TW_CLASS(CheckBox, Component);

    Event<bool> onChange;

    bool isChecked() const { return _checked; }
    // With `executeEvent`, listeners are told even when the state stays the same; without it, only
    // the tick changes.
    void updateState(bool isCheck, bool executeEvent);

protected:
    void whenCreated() override;

private:
    Ref<Button> checkButton;
    Ref<Image> checkImage;
    bool defaultValue = false;
    bool _checked = false;
};

} // namespace tw
