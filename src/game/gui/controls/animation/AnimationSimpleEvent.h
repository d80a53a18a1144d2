#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace tw {

/// Hands a clip's `{fireEvent: text}` on to code.
class AnimationSimpleEvent : public Component {
    TW_CLASS(AnimationSimpleEvent, Component);

    Event<const std::string&> onEvent;

    void fireEvent(const std::string& param);
};

} // namespace tw
