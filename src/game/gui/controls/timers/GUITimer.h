/*
 * Keeps a list of running label timers, whose scheduler ticks rewrite the label or end the timer.
 */
#pragma once

#include "base/List.h"
#include "game/gui/controls/timers/IGUITimer.h"

namespace tw {

class IServerTime;
class ITimer;

class GUITimer : public IGUITimer {
public:
    GUITimer(Ptr<IServerTime> serverTime, Ptr<ITimer> timer);

    void createUpdateTimer(const GUITimerSettings& settings) override;
    void tryRemoveTimer(const Ref<Text>& textField) override;

private:
    // The list owns the record and its tick holds it weakly, so a removed timer is not kept alive.
    struct Running : virtual Object {
        GUITimerSettings settings;
        Ptr<ITimerTask> task;
    };

    void updateTextField(const Ptr<Running>& running);
    void remove(const Ptr<Running>& running);

    Ptr<IServerTime> _serverTime;
    Ptr<ITimer> _timer;
    List<Ptr<Running>> _timers;
};

} // namespace tw
