#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace tw {

/// Reports every press, anywhere on the screen, with the control that it selected, if any.
class ButtonInteractChecker : public Component {
    TW_CLASS(ButtonInteractChecker, Component);

    Event<Ref<SceneObject>> onClick;

private:
    void frameUpdate() override;
};

} // namespace tw
