#pragma once

#include "engine/scene/Component.h"

namespace tw {

/// Keeps the interface element that it sits on switched off: whoever activates the element switches it off again.
/// A quest puts it there while a step of the tutorial must not show the element.
class ElementDisabler : public Component {
    TW_CLASS(ElementDisabler, Component);

protected:
    void whenEnabled() override { object()->setActive(false); }
};

} // namespace tw
