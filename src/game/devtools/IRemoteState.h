#pragma once

#include "base/Object.h"

#include <string>

namespace tw {

/// The client of the developers' inspector.
class IRemoteState : public virtual Object {
public:
    /// "host" or "host:port".
    virtual void connect(const std::string& host) = 0;
    virtual void shutdown() = 0;
};

} // namespace tw
