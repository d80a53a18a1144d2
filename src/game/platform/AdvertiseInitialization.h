#pragma once

#include <string>

namespace tw {

/// Fetches the device's advertising identifier.
class AdvertiseInitialization {
public:
    static void init();
    /// Empty until it has arrived.
    static std::string advertId();
};

} // namespace tw
