#pragma once

#include "base/Delegate.h"
#include "engine/scene/Component.h"

namespace tw {

/// Tells its owner when its object is switched on and off.
class LifecycleWatcher : public Component {
public:
    Action<> OnEnabling;
    Action<> OnDisabling;

protected:
    void whenEnabled() override { OnEnabling.callIfSet(); }
    void whenDisabled() override { OnDisabling.callIfSet(); }
};

} // namespace tw
