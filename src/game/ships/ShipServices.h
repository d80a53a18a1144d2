#pragma once

#include "game/core/ioc/IServiceInitializer.h"

namespace tw {

/// The player's ship and its catalogues.
class ShipServices final : public IServiceInitializer {
public:
    void registerServices(IIoC& ioc) override;
};

/// The ship's scene and its windows.
void installShipComponents();

} // namespace tw
