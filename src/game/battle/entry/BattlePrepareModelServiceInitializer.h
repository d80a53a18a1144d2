#pragma once

#include "game/core/ioc/IServiceInitializer.h"

namespace tw {

/// The factory of the hero pickers' models.
class BattlePrepareModelServiceInitializer final : public IServiceInitializer {
public:
    void registerServices(IIoC& ioc) override;
};

/// Lists the components of the windows before and after a battle.
void installBattleWindows();

} // namespace tw
