#pragma once

#include "engine/scene/Component.h"

namespace tw {

/// Holds the event system's selection, and so the Enter key, from its first frame until it is destroyed. It then hands
/// the selection back.
class DefaultButton : public Component {
    TW_CLASS(DefaultButton, Component);

    static void setDefaultButton(ObjectArg target);

protected:
    void whenStarted() override;
    void whenDestroyed() override;

private:
    Ref<SceneObject> _previous;
    bool _holdsSelection = false;
};

} // namespace tw
