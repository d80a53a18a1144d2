#pragma once

#include "game/core/ioc/IServiceInitializer.h"

namespace tw {

/// The developers' inspector, which developer builds alone contain: the game controller makes one when the local
/// settings ask for it.
class InspectorServices final : public IServiceInitializer {
public:
    void registerServices(IIoC& ioc) override;
};

} // namespace tw
