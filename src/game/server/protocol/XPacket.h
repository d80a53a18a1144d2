#pragma once

#include "base/Json.h"
#include "base/Object.h"

namespace tw {

/// One incoming packet.
struct XPacket : virtual Object {
    /// The body, inflated if it came compressed.
    std::string raw;
    bool compressed = false;
    /// The object of a JSON body; null for a line of words.
    Json data;
    /// 0 when the packet had none.
    int number = 0;
    /// The JSON "name"; for a "FAIL" packet, the error type without its "@".
    std::string name;
    bool error = false;
    /// The error ends the connection.
    bool fatal = false;
};

} // namespace tw
