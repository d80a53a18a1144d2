#pragma once

#include "game/core/ioc/IServiceInitializer.h"

namespace tw {

/// Binds the connection to the back end: the three servers, their clock, the web login and HTTP.
class ServerServices final : public IServiceInitializer {
public:
    void registerServices(IIoC& ioc) override;
};

} // namespace tw
