#pragma once

#include "base/Record.h"

namespace tw {

/// Where one back-end server is, as the lobby tells it.
struct FrontServerParameters : Record {
    /// The backend id, sent in the login.
    std::string id;
    /// Tried in order.
    List<int> port;
    std::string host;
    TW_RECORD(FrontServerParameters);
};

} // namespace tw
