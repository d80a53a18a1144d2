#pragma once

#include "game/core/ioc/IServiceInitializer.h"

namespace tw {

/// The catalogues and models of the world map. The module registers them all here, one registration for each
/// service, rather than one initializer class per catalogue.
class MapServices final : public IServiceInitializer {
public:
    void registerServices(IIoC& ioc) override;
};

void installMapComponents();

} // namespace tw
