#pragma once

#include "game/core/ioc/IServiceInitializer.h"

namespace tw {

/// Binds the foundation: the clock, the log, the bus, the dispatcher, scheduling, storage, settings and JSON.
class CoreServices final : public IServiceInitializer {
public:
    void registerServices(IIoC& ioc) override;
};

} // namespace tw
