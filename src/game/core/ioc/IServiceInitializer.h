#pragma once

#include "game/core/ioc/IIoC.h"

namespace tw {

/// A module of services, listed in app/Modules.cpp. It only binds; it never looks anything up.
class IServiceInitializer : public virtual Object {
public:
    virtual void registerServices(IIoC& ioc) = 0;
};

} // namespace tw
