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

    LazyInjection<IHomeThreadHelper> _homeThread;
    LazyInjection<ITickTackManager> _tickTackManager;
};

} // namespace tw
