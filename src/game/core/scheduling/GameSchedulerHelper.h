// Ticks the scheduler and then the timer in every frame. It lives among the permanent objects.
#pragma once

#include "engine/scene/Component.h"
#include "game/core/ioc/TheGame.h"

namespace tw {

class IScheduler;
class ITimer;

class GameSchedulerHelper : public Component {
    TW_CLASS(GameSchedulerHelper, Component);

private:
    void frameUpdate() override;

    LazyInjection<IScheduler> _scheduler;
    LazyInjection<ITimer> _timer;
};

} // namespace tw
