#pragma once

#include "game/core/ioc/IServiceInitializer.h"

namespace tw {

/// The models of the auto-battle bot.
class AutoBattleModelReg final : public IServiceInitializer {
public:
    void registerServices(IIoC& ioc) override;
};

/// The bot's log.
class AutoBotLogReg final : public IServiceInitializer {
public:
    void registerServices(IIoC& ioc) override;
};

/// The bot's windows and their parts.
void installAutoBotWindows();

} // namespace tw
