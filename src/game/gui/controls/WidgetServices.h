#pragma once

#include "game/core/ioc/IServiceInitializer.h"

namespace tw {

/// The text timers.
class WidgetServices : public IServiceInitializer {
public:
    void registerServices(IIoC& ioc) override;
};

/// Lists the components of the shared widgets and of the navigation panel.
void installWidgets();

} // namespace tw
