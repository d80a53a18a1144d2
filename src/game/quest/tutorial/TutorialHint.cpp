/*
 * Enters the hint into the ranking of tutorial pointers at its start and, with priority -1, takes
 * it out on destruction.
 */
#include "game/quest/tutorial/TutorialHint.h"

#include "base/Fields.h"
#include "game/quest/tutorial/TutorialObjectHelper.h"

namespace tw {

TW_FIELDS(TutorialHint, priority);

void TutorialHint::whenStarted() {
    GUIView::whenStarted();
    TutorialObjectHelper::updateTutorialObjects(this);
}

void TutorialHint::whenDestroyed() {
    priority = -1;
    TutorialObjectHelper::updateTutorialObjects(this);
    GUIView::whenDestroyed();
}

} // namespace tw
