#include "game/quest/QuestServices.h"

#include "base/Fields.h"
#include "engine/scene/ComponentClasses.h"
#include "game/quest/QuestController.h"
#include "game/quest/QuestLibrary.h"
#include "game/quest/QuestsModel.h"
#include "game/quest/tutorial/ElementDisabler.h"

namespace tw {

TW_FIELDS(ElementDisabler);

void QuestServices::registerServices(IIoC& ioc) {
    ioc.registerClass<IQuestLibrary, QuestLibrary>();
    ioc.registerClass<IQuestController, QuestController>();
    ioc.registerClass<IQuestsModel, QuestsModel>();
}

} // namespace tw

namespace tw {

void installQuestComponents() {
    ComponentClasses::add<ElementDisabler>();
}

} // namespace tw
