#pragma once

#include "game/core/ioc/IServiceInitializer.h"

namespace tw {

/// The game controller, the downloads and the resource manager.
class StartupServices final : public IServiceInitializer {
public:
    void registerServices(IIoC& ioc) override;
};

void installStartupComponents();

} // namespace tw
