// Ticks the main-thread dispatcher and then the tick manager in every frame. It lives among the permanent objects.
#pragma once

#include "engine/scene/Component.h"
#include "game/core/ioc/TheGame.h"

namespace tw {

class IHomeThreadHelper;
class ITickTackManager;

class HomeThreadHelper : public Component {
    TW_CLASS(HomeThreadHelper, Component);

private:
    void frameUpdate() override;

    // Looked up on the first tick rather than when made: a component is made by the scene that holds it, from its
    // template, and a template passes no services to a constructor. Nothing waits on the delay: queued work runs only
    // in a tick, which looks the dispatcher up first.
    LazyInjection<IHomeThreadHelper> _homeThread;
    LazyInjection<ITickTackManager> _tickTackManager;
};

} // namespace tw
