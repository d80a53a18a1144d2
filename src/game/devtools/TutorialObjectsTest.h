#pragma once

#include "engine/scene/Component.h"

namespace tw {

class TutorialTip;

/// Places a copy of a tutorial tip on demand, with the priority given, so that the ranking of the tutorial's pointers
/// can be watched without a quest: the tips of the highest priority show, the others wait hidden.
class TutorialObjectsTest : public Component {
    TW_CLASS(TutorialObjectsTest, Component);

    /// The copy goes under this component's object.
    Ref<TutorialTip> createObject();

    Ref<TutorialTip> tutorialObject;
    int priority = 0;
};

} // namespace tw
