#pragma once

#include "engine/scene/Component.h"

namespace tw {

/// Keeps its object active only while none of several holders, known by number, disables it.
class Disabler : public Component {
    TW_CLASS(Disabler, Component);

    /// The target's disabler, added when missing, with exactly these holders.
    static Ref<Disabler> init(ObjectArg target, List<int> disablers = {});

    void toggle(int holder, bool allow);
    void checkEnabled();

private:
    List<int> _disablers;
};

} // namespace tw
