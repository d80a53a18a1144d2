/*
 * Binds the quest interfaces to their implementations in the container, and adds the quest and
 * tutorial components to the scene's class registry. The two functions share no state: one fills
 * the container it is handed, the other the static registry.
 */
#include "game/quest/QuestServices.h"

#include "base/Fields.h"
#include "engine/scene/ComponentClasses.h"
#include "game/quest/QuestController.h"
#include "game/quest/QuestLibrary.h"
#include "game/quest/QuestsModel.h"
#include "game/quest/tutorial/ElementDisabler.h"
#include "game/quest/tutorial/TutorialArrow.h"
#include "game/quest/tutorial/TutorialHand.h"
#include "game/quest/tutorial/TutorialHint.h"
#include "game/quest/tutorial/TutorialTip.h"
#include "game/quest/windows/AchievementsWindow.h"
#include "game/quest/windows/QuestsWindow.h"
#include "game/quest/windows/Talk.h"

namespace tw {

TW_FIELDS(ElementDisabler);

void QuestServices::registerServices(IIoC& ioc) {
    // Code that asks for the interface gets this class, so another implementation is swapped in
    // here alone.
    ioc.registerClass<IQuestLibrary, QuestLibrary>();
    ioc.registerClass<IQuestController, QuestController>();
    ioc.registerClass<IQuestsModel, QuestsModel>();
}

} // namespace tw

namespace tw {

void installQuestComponents() {
    ComponentClasses::add<ElementDisabler, TutorialArrow, TutorialHand, TutorialHint, TutorialTip>();
    ComponentClasses::add<SkipTutorialWindow, Talk, TapToSkip>();
    ComponentClasses::add<AchievementItem, AchievementsWindow, QuestItem, QuestsWindow>();
}

} // namespace tw
