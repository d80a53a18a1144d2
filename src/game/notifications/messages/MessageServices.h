#pragma once

#include "game/core/ioc/IServiceInitializer.h"

namespace tw {

/// The push reminders and the restart warning.
class MessageServices final : public IServiceInitializer {
public:
    void registerServices(IIoC& ioc) override;
};

void installMessageComponents();

} // namespace tw
