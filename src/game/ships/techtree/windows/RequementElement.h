#pragma once

#include "engine/scene/Component.h"

namespace tw {

class Text;

/// One requirement of a locked cabin, ticked when it is met.
class RequementElement : public Component {
    TW_CLASS(RequementElement, Component);

    void show(const std::string& text, bool met);

private:
    Ref<SceneObject> pass;
    Ref<SceneObject> fail;
    Ref<Text> requementText;
};

} // namespace tw
