#pragma once

#include "game/core/ioc/IServiceInitializer.h"

namespace tw {

/// The store's catalogues, real-money purchases, offers, the VIP status and the battle pass.
class StoreServices final : public IServiceInitializer {
public:
    void registerServices(IIoC& ioc) override;
};

/// The store's windows and cards.
void installStoreComponents();

} // namespace tw
