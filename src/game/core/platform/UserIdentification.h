#pragma once

#include "base/Ptr.h"
#include "game/core/platform/IPlatformStuff.h"
#include "game/core/platform/IUserIdentification.h"

namespace tw {

/// The user is known by the device's id.
class UserIdentification : public IUserIdentification {
public:
    explicit UserIdentification(Ptr<IPlatformStuff> platformStuff) : _platformStuff(std::move(platformStuff)) {}

    std::string getUserId() const override { return _platformStuff->getDeviceId(); }

private:
    Ptr<IPlatformStuff> _platformStuff;
};

} // namespace tw
