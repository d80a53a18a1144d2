#pragma once

#include "base/Event.h"
#include "base/Object.h"

namespace tw {

/// How services hear that the application is suspended, resumed or about to end. The window reports these on the
/// main thread, and every subscriber adds and removes its handler there too, so the plain event lists need no
/// compare-and-swap against a concurrent change.
class IApplicationBehaviour : public virtual Object {
public:
    Event<> onQuit;
    Event<> onSuspend;
    Event<> onResume;
};

} // namespace tw
