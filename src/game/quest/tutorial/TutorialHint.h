#pragma once

#include "game/gui/core/views/GUIView.h"
#include "game/quest/tutorial/ITutorialObject.h"

namespace tw {

/// A free-standing bubble of the tutorial on a window or a screen, which a tap takes away. It competes with the tips.
class TutorialHint : public GUIView, public ITutorialObject {
    TW_CLASS(TutorialHint, GUIView);

public:
    int objectPriority() const override { return priority; }
    Ref<SceneObject> gameObject() const override { return object(); }

    int priority = 0;

protected:
    void whenStarted() override;
    void whenDestroyed() override;
};

} // namespace tw
