#pragma once

#include "game/core/ioc/IServiceInitializer.h"

namespace tw {

/// Binds the table of life-cycle hooks.
class HookServices final : public IServiceInitializer {
public:
    void registerServices(IIoC& ioc) override;
};

} // namespace tw
