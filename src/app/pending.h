#pragma once

#include "game/core/ioc/IServiceInitializer.h"

namespace tw {

/// Binds the temporary services of features that are not built yet. It is the last module.
class PendingServices final : public IServiceInitializer {
public:
    void registerServices(IIoC& ioc) override;
};

} // namespace tw
