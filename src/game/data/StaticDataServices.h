#pragma once

#include "game/core/ioc/IServiceInitializer.h"

namespace tw {

/// The libraries of static data, the texts, the game's settings and the cache of other players. One initializer
/// registers them all rather than one for each library: they are bound alike, and the table of modules stays short.
class StaticDataServices : public IServiceInitializer {
public:
    void registerServices(IIoC& ioc) override;
};

} // namespace tw
