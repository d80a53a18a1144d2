#pragma once

#include "standin/Json.h"
#include "standin/Service.h"

namespace tw::standin {

/// One frame of a packet server, or one HTTPS request, as it crossed the wire.
struct TrafficEntry {
    Service service = Service::Game;
    Direction direction = Direction::FromClient;
    /// The frame without its closing zero byte; for Web, the path with its query.
    std::string text;
};

/// A request that was run. A packet that the client sent twice appears once.
struct Request {
    Service service = Service::Game;
    /// The command; for Web, the path.
    std::string name;
    /// The request record; for Web, the query and form fields, or the JSON body.
    Json body;
    /// The type of the "FAIL" that answered it (for Web, a status other than 200); empty when it succeeded.
    std::string error;
};

} // namespace tw::standin
