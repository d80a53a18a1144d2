#pragma once

#include "base/Event.h"
#include "base/List.h"

namespace tw {

class ITutorialObject;
class TutorialHand;

/// Decides which pointers of the tutorial show: of each kind, only those of the highest priority. Tips and hints are
/// one kind. The pointers register themselves as they start and leave as they are destroyed.
class TutorialObjectHelper {
public:
    /// Raised for every pointer that an update leaves visible.
    static Event<const Ref<ITutorialObject>&>& onTutorialObjectEnabled();

    /// Registers, re-ranks or, at priority -1, removes the pointer, and shows or hides those of its kind.
    static void updateTutorialObjects(const Ref<ITutorialObject>& tutorialObject);
    static bool isActive();
    /// The first listed hand that is active in its hierarchy.
    static Ref<TutorialHand> currentHand();
};

} // namespace tw
