#pragma once

#include "base/Event.h"
#include "base/Object.h"

namespace tw {

/// How services hear that the application is suspended, resumed or about to end.
class IApplicationBehaviour : public virtual Object {
public:
    Event<> onQuit;
    Event<> onSuspend;
    Event<> onResume;
};

} // namespace tw
