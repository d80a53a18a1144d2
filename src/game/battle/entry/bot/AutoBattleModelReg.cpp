/*
 * Registers the auto-battle bot's two models by their interfaces, through one initializer each,
 * and lists the component classes of its windows.
 */
#include "game/battle/entry/bot/AutoBattleModelReg.h"

#include "engine/scene/ComponentClasses.h"
#include "game/battle/entry/bot/AutoBotLogModel.h"
#include "game/battle/entry/bot/AutoBotLogViewItem.h"
#include "game/battle/entry/bot/AutoBotLogWindow.h"
#include "game/battle/entry/bot/AutoBotModel.h"
#include "game/battle/entry/bot/AutoBotPartyPrepareWindow.h"
#include "game/battle/entry/bot/AutoBotSettingsWindow.h"

namespace tw {

void AutoBattleModelReg::registerServices(IIoC& ioc) {
    ioc.registerClass<IAutoBotModel, AutoBotModel>();
}

void AutoBotLogReg::registerServices(IIoC& ioc) {
    ioc.registerClass<IAutoBotLogModel, AutoBotLogModel>();
}

// AutoBotLogBattleInfo and AsptbotParty have no include of their own: their declarations come with
// the headers of the classes they belong to.
void installAutoBotWindows() {
    ComponentClasses::add<AutoBotLogWindow, AutoBotLogViewItem, AutoBotLogBattleInfo, AutoBotSettingsWindow,
                          AutoBotPartyPrepareWindow, AsptbotParty>();
}

} // namespace tw
