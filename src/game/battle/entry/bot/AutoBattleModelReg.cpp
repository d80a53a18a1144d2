#include "game/battle/entry/bot/AutoBattleModelReg.h"

#include "game/battle/entry/bot/AutoBotModel.h"

namespace tw {

void AutoBattleModelReg::registerServices(IIoC& ioc) {
    ioc.registerClass<IAutoBotModel, AutoBotModel>();
}

} // namespace tw
