#pragma once

#include "game/core/ioc/IServiceInitializer.h"

namespace tw {

/// The timed events, the tournaments and the defence team.
class EventServices final : public IServiceInitializer {
public:
    void registerServices(IIoC& ioc) override;
};

/// The classes of the tournament and defence team windows.
void installEventComponents();

} // namespace tw
