#pragma once

#include "game/core/ioc/IServiceInitializer.h"

namespace tw {

/// Binds the quality manager, the screens' effect settings and the particle player.
class GraphicsServices : public IServiceInitializer {
public:
    void registerServices(IIoC& ioc) override;
};

/// Lists the graphics components for templates.
void installGameGraphics();

} // namespace tw
