#pragma once

#include "base/Object.h"
#include "game/gui/core/notices/NotificationType.h"

namespace tw {

/// A badge holder, as the notification store sees it.
class INotifiable : public virtual Object {
public:
    /// Takes the pending ids of the holder's types, less those of features that are still locked.
    virtual void update(const NotificationMap& notifications) = 0;
    /// For the log: the name of the holder's scene object.
    virtual std::string notifiableName() const = 0;
};

} // namespace tw
