#pragma once

#include "game/core/ioc/IServiceInitializer.h"

namespace tw {

/// Statistics, sign-in, attribution and the device's bridges, over the local outside services.
class PlatformServices final : public IServiceInitializer {
public:
    void registerServices(IIoC& ioc) override;
};

void installPlatformComponents();

} // namespace tw
