#include "game/devtools/TutorialObjectsTest.h"

#include "base/Fields.h"
#include "game/quest/tutorial/TutorialTip.h"

namespace tw {

TW_FIELDS(TutorialObjectsTest, tutorialObject, priority);

Ref<TutorialTip> TutorialObjectsTest::createObject() {
    const Ref<TutorialTip> tip = instantiate(tutorialObject, object());
    // Before the copy starts, which is when it joins the ranking.
    tip->priority = priority;
    return tip;
}

} // namespace tw
