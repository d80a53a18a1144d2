#pragma once

#include "game/core/ioc/IServiceInitializer.h"

namespace tw {

/// Binds the game model and the services that stand on the player document.
class PlayerDataServices final : public IServiceInitializer {
public:
    void registerServices(IIoC& ioc) override;
};

} // namespace tw
