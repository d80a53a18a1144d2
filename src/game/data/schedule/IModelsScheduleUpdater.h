#pragma once

#include "base/Delegate.h"

#include <string>

namespace tw {

class SMBase;

/// Calls a model back at the moment when a part of its state is due to change on the server. Each id holds one
/// task, and of two moments for an id the earlier wins.
class IModelsScheduleUpdater : public virtual Object {
public:
    virtual void sheduleTask(const std::string& id, std::int64_t milliseconds, Action<> taskCallback) = 0;

    /// Calls back just after the server moment. When that is already past, the state is stale: `check` is sent to
    /// ask for a fresh one, and both it and the callback come later with each further overdue call. The request
    /// itself is given, not a function that builds it: a request is a plain record with no effect until it is sent.
    virtual void sheduleTask(const std::string& id, std::int64_t serverTimestamp, const SMBase& check,
                             Action<> taskCallback) = 0;

    virtual void cancelTask(const std::string& id) = 0;
    virtual void cancelAll() = 0;
};

} // namespace tw
