#pragma once

#include "game/core/ioc/IServiceInitializer.h"

namespace tw {

/// The managers of screens and windows, the template loader, the effects and the tweens.
class GUICoreServices : public IServiceInitializer {
public:
    void registerServices(IIoC& ioc) override;
};

/// Lists this folder's components, the template key `loc` and the loader of the interface settings.
void installGUICore();

} // namespace tw
