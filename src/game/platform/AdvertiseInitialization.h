// Fetches the device's advertising identifier.
#pragma once

#include <string>

namespace tw {

class AdvertiseInitialization {
public:
    /// Empty until it has arrived.
    static std::string advertId();
};

} // namespace tw
