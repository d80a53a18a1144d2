#pragma once

#include "game/core/ioc/IServiceInitializer.h"

namespace tw {

/// The hero collection and the models of hero development.
class HeroServices final : public IServiceInitializer {
public:
    void registerServices(IIoC& ioc) override;
};

} // namespace tw
