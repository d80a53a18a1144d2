// The game's side of the attribution service.
#pragma once

#include <string>

namespace tw {

class AppsFlyerTidewell {
public:
    /// The service's id of this installation.
    static std::string getAppsflyerId();
};

} // namespace tw
