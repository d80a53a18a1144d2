#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace tw {

class Button;
class RectTransform;

/// A tab-like button with a marker that turns over while it is selected, and a notification mark.
class ButtonExtraImg : public Component {
    TW_CLASS(ButtonExtraImg, Component);

    /// While nobody listens, a click does not select the button either.
    Event<> onClick;

    void setSelected(bool selected);
    void setNotif(bool isActive);

protected:
    void whenCreated() override;

private:
    void click();

    Ref<Button> _button;
    Ref<SceneObject> _notif;
    Ref<RectTransform> _marker;
};

} // namespace tw
