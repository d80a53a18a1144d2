#pragma once

#include "base/Delegate.h"
#include "engine/scene/Component.h"

namespace tw {

class Button;

/// Listens to somebody else's button for as long as this component exists.
class AddButtonListener : public Component {
    TW_CLASS(AddButtonListener, Component);

    void init(const Ref<Button>& underButton, Action<> onUnderButtonClicked);
    void underButtonClicked();

protected:
    void whenDestroyed() override;

private:
    Ref<Button> _underButton;
    Action<> _onUnderButtonClicked;
};

} // namespace tw
