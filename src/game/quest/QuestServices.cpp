#include "game/quest/QuestServices.h"

#include "game/quest/QuestController.h"
#include "game/quest/QuestLibrary.h"
#include "game/quest/QuestsModel.h"

namespace tw {

void QuestServices::registerServices(IIoC& ioc) {
    ioc.registerClass<IQuestLibrary, QuestLibrary>();
    ioc.registerClass<IQuestController, QuestController>();
    ioc.registerClass<IQuestsModel, QuestsModel>();
}

} // namespace tw
