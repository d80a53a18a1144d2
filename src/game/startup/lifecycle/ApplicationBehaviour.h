#pragma once

#include "game/core/ioc/TheGame.h"
#include "game/core/lifecycle/IApplicationBehaviour.h"

namespace tw {

/// The life-cycle hooks that raise the service's events. Raising an event that nobody listens to does nothing, so no
/// handler count is asked first.
class ApplicationBehaviour : public IApplicationBehaviour {
public:
    static void onApplicationQuitHandler() { service<IApplicationBehaviour>()->onQuit(); }
    static void onApplicationPauseHandler() { service<IApplicationBehaviour>()->onSuspend(); }
    static void onApplicationResumeHandler() { service<IApplicationBehaviour>()->onResume(); }
};

} // namespace tw
