#pragma once

#include "game/core/ioc/IIoC.h"
#include "game/core/ioc/IServiceInitializer.h"

namespace tw {

/// The models and component classes of the map's windows.
class MapWindowServices final : public IServiceInitializer {
public:
    void registerServices(IIoC& ioc) override;
};

void installMapWindows();

} // namespace tw
