#pragma once

#include "game/core/ioc/IServiceInitializer.h"

namespace tw {

/// Binds the tables of life-cycle hooks and of what each run of the game starts and clears.
class HookServices final : public IServiceInitializer {
public:
    void registerServices(IIoC& ioc) override;
};

} // namespace tw
