/*
 * Turns a button into a waiting one by disabling it, hiding its content and loading an indicator
 * into it.
 */
#include "game/gui/controls/buttons/ButtonWaitExtension.h"

#include "engine/ui/controls/Button.h"
#include "game/gui/controls/progress/LoadingIndicator.h"
#include "game/gui/core/IGUILoader.h"

namespace tw {

void ButtonWaitExtension::activateButtonWait(const Ref<Button>& button, float sizeDiff) {
    button->setInteractable(false);
    // Done before the indicator is loaded, which would otherwise be hidden with the other
    // children.
    for (const Ref<SceneObject>& child : button->object()->children()) {
        child->setActive(child->siblingIndex() == 0);
    }
    const Vec2 room = button->rectTransform()->size();
    // A button of 200 by 80 with a sizeDiff of 10 gets a square of 90.
    const float size = std::min(room.x, room.y) + sizeDiff;
    service<IGUILoader>()->loadWidget<LoadingIndicator>(button)->rectTransform()->setSize({size, size});
}

} // namespace tw
