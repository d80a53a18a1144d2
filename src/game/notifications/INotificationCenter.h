// The device's notifications: local reminders and remote pushes.
#pragma once

#include "base/Object.h"

#include <string>

namespace tw {

class INotificationCenter : public virtual Object {
public:
    /// The last push token received; empty when there is none.
    virtual std::string remoteNotificationToken() const = 0;
};

} // namespace tw
