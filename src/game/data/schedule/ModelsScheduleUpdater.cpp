/*
 * Turns server moments into delayed callbacks, with one held task per id. A moment still ahead
 * becomes a plain delay; one already past goes through `reCheck`, which sends the check and plans
 * the callback. When that callback plans the same overdue moment again, the next round waits
 * longer. `_tryCount` carries the rounds between calls until the id gets a moment that is not
 * past, or is cancelled.
 */
#include "game/data/schedule/ModelsScheduleUpdater.h"

#include "game/core/log/ILog.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/server/IServer.h"
#include "game/server/IServerTime.h"

namespace tw {
namespace {

// Milliseconds. The delay stays at the minimum for the first tries, then rises evenly to the maximum.
constexpr int MinReCheckTimeout = 1500;
constexpr int MaxReCheckTimeout = 60000;
constexpr int MinReCheckTimeoutCount = 3;
constexpr int MaxReCheckTimeoutCount = 10;

/// Milliseconds past a server moment, so that the server has surely reached it too.
constexpr int CheckInsureTimeout = 300;

/// A moment this many seconds ahead (almost 25 days) is left to a later session.
constexpr std::int64_t kHorizon = 2'147'183;

// Tries 1 to 3 give 1500 ms; each later one adds 5850, so try 4 gives 7350 and try 13 onwards
// 60000.
int getReCheckTimeout(int tries) {
    const int steps = std::clamp(tries - MinReCheckTimeoutCount, 0, MaxReCheckTimeoutCount);
    return MinReCheckTimeout + (MaxReCheckTimeout - MinReCheckTimeout) / MaxReCheckTimeoutCount * steps;
}

} // namespace

ModelsScheduleUpdater::ModelsScheduleUpdater(Ptr<ILog> log, Ptr<IScheduler> scheduler, Ptr<IServerTime> serverTime,
                                             Ptr<IServer> server)
    : _log(std::move(log)),
      _scheduler(std::move(scheduler)),
      _serverTime(std::move(serverTime)),
      _server(std::move(server)) {}

void ModelsScheduleUpdater::sheduleTask(const std::string& id, std::int64_t milliseconds, Action<> taskCallback) {
    const Ptr<ISchedulerTask> held = _tasks.get(id);
    // On a tie the held task stays and the new callback is dropped.
    if (held && _scheduler->until(held) <= milliseconds) {
        return;
    }
    removeTask(id);
    _log->LogFormat(LogTag, "Schedule task id <{0}> in {1}ms", id, milliseconds);
    const auto run = [this, id, taskCallback] {
        // Erased before the callback runs, since the callback may plan this id again and a later
        // erase would drop that new task.
        _tasks.erase(id);
        taskCallback.callIfSet();
    };
    _tasks.set(id, _scheduler->schedule(milliseconds, bindWeak(this, run)));
}

void ModelsScheduleUpdater::sheduleTask(const std::string& id, std::int64_t serverTimestamp, const SMBase& check,
                                        Action<> taskCallback) {
    const std::int64_t secondsLeft = serverTimestamp - _serverTime->nowTimestamp();
    if (secondsLeft < 0) {
        reCheck(id, check, std::move(taskCallback));
        return;
    }
    _tryCount.erase(id);
    if (secondsLeft < kHorizon) {
        // Ten seconds left give 10300 ms; a moment equal to now still waits 300 ms and counts as
        // not overdue.
        sheduleTask(id, secondsLeft * 1000 + CheckInsureTimeout, std::move(taskCallback));
    }
}

void ModelsScheduleUpdater::reCheck(const std::string& id, const SMBase& check, Action<> taskCallback) {
    const int tries = ++_tryCount[id];
    const int delay = getReCheckTimeout(tries);
    // The first check goes out at once; later ones wait out the same delay as the callback.
    if (tries == 1) {
        _server->sendMessage(check);
    } else {
        _scheduler->schedule(delay, bindWeak(this, [this, check] { _server->sendMessage(check); }));
    }
    sheduleTask(id, delay, std::move(taskCallback));
}

void ModelsScheduleUpdater::cancelTask(const std::string& id) {
    _log->LogFormat(LogTag, "Cancel task id <{0}>", id);
    _tryCount.erase(id);
    removeTask(id);
}

void ModelsScheduleUpdater::cancelAll() {
    _log->Log(LogTag, "Cancel all");
    for (const std::string& id : _tasks.keys()) {
        removeTask(id);
    }
    _tryCount.clear();
}

void ModelsScheduleUpdater::removeTask(const std::string& id) {
    _scheduler->remove(_tasks.get(id));
    _tasks.erase(id);
}

} // namespace tw
