#pragma once

#include "game/core/ioc/IServiceInitializer.h"

namespace tw {

/// The factories of heroes' and weapons' models.
class HeroModelServices final : public IServiceInitializer {
public:
    void registerServices(IIoC& ioc) override;
};

void installHeroModels();

} // namespace tw
