#pragma once

#include "game/core/ioc/IServiceInitializer.h"

namespace tw {

/// The catalogues and models of the world map.
class MapServices final : public IServiceInitializer {
public:
    void registerServices(IIoC& ioc) override;
};

void installMapComponents();

} // namespace tw
