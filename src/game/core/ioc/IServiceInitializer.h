#pragma once

#include "game/core/ioc/IIoC.h"

namespace tw {

/// A module of services, listed in app/Modules.cpp. It only binds; it never looks anything up.
/// The program cannot list its own types, so modules, life-cycle hooks and the classes made from a base are written
/// out in tables (app/Modules.cpp, app/Hooks.cpp) instead of being searched for by a base class or a mark.
class IServiceInitializer : public virtual Object {
public:
    virtual void registerServices(IIoC& ioc) = 0;
};

} // namespace tw
