#pragma once

#include "game/core/ioc/IServiceInitializer.h"

namespace tw {

/// What the battles share. A model, a generator and a `BattleServer` are instantiated for each battle instead.
class BattleRulesServices final : public IServiceInitializer {
public:
    void registerServices(IIoC& ioc) override;
};

} // namespace tw
