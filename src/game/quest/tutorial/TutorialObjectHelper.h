#pragma once

#include "base/Event.h"
#include "base/List.h"
#include "engine/math/Rect.h"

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
    /// The parts of the screen, in pixels, that each hand in sight and what it points at cover.
    static List<Rect> pointedAreas();
    static bool pointsInto(const Rect& area);
};

} // namespace tw
