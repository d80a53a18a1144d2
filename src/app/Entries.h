#pragma once

#include "game/core/ioc/IServiceInitializer.h"

namespace tw {

/// Binds `IFeatureEntries` to the table of every way into a feature.
class EntryServices final : public IServiceInitializer {
public:
    void registerServices(IIoC& ioc) override;
};

} // namespace tw
