#pragma once

#include "game/core/ioc/IServiceInitializer.h"

namespace tw {

/// The libraries of static data, the texts, the game's settings and the cache of other players.
class StaticDataServices : public IServiceInitializer {
public:
    void registerServices(IIoC& ioc) override;
};

} // namespace tw
