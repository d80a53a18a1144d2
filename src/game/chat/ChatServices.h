#pragma once

#include "game/core/ioc/IServiceInitializer.h"

namespace tw {

/// The chat and the taunts.
class ChatServices final : public IServiceInitializer {
public:
    void registerServices(IIoC& ioc) override;
};

void installChatComponents();

} // namespace tw
