/*
 * Declares the service that plans call-backs under string ids, either after a delay in
 * milliseconds or at a server timestamp together with a check record. Its scheduler tasks and its
 * try counts lie in two maps keyed by string.
 */
#pragma once

#include "base/OrderedMap.h"
#include "game/data/schedule/IModelsScheduleUpdater.h"

namespace tw {

class ILog;
class IScheduler;
class ISchedulerTask;
class IServer;
class IServerTime;

/// Plans the models' call-backs on the scheduler, and backs off while the server's state stays overdue.
class ModelsScheduleUpdater final : public IModelsScheduleUpdater {
public:
    // The tag is not the class name, so search a log for this text.
    static constexpr char LogTag[] = "ModelCooldownUpdater";

    ModelsScheduleUpdater(Ptr<ILog> log, Ptr<IScheduler> scheduler, Ptr<IServerTime> serverTime, Ptr<IServer> server);

    void sheduleTask(const std::string& id, std::int64_t milliseconds, Action<> taskCallback) override;
    void sheduleTask(const std::string& id, std::int64_t serverTimestamp, const SMBase& check,
                     Action<> taskCallback) override;
    void cancelTask(const std::string& id) override;
    void cancelAll() override;

private:
    void reCheck(const std::string& id, const SMBase& check, Action<> taskCallback);
    void removeTask(const std::string& id);

    Ptr<ILog> _log;
    Ptr<IScheduler> _scheduler;
    Ptr<IServerTime> _serverTime;
    Ptr<IServer> _server;
    // Holds the scheduler's task objects, by string key.
    StringMap<Ptr<ISchedulerTask>> _tasks;
    StringMap<int> _tryCount;
};

} // namespace tw
