/*
 * Entry points that set up the profile feature's services and window components.
 */
#pragma once

#include "game/core/ioc/IServiceInitializer.h"

namespace tw {

/// Players' profiles.
class ProfileServices final : public IServiceInitializer {
public:
    void registerServices(IIoC& ioc) override;
};

void installProfileWindows();

} // namespace tw
