#pragma once

#include "standin/net/Downloads.h"
#include "standin/net/PacketServers.h"

namespace tw::standin {

struct WebAnswer {
    int status = 200;
    /// When it is null, `bytes` is the body.
    Json json;
    std::string bytes;
};

/// What the HTTPS side answers: the router, the meta service, the lobby, the file server and the statistics sinks.
/// The caller holds the back end's lock.
class WebRoutes {
public:
    WebRoutes(Backend& backend, PacketServers& packetServers);

    /// `host` is "127.0.0.1:<port>".
    WebAnswer answer(const std::string& host, const std::string& path, const Json& fields);
    Downloads& downloads() { return _downloads; }

private:
    WebAnswer consent() const;
    WebAnswer registration(const Json& fields);
    WebAnswer backends(const Json& fields);
    WebAnswer runRule(const std::string& path, const Json& fields);

    Backend& _backend;
    PacketServers& _packetServers;
    Downloads _downloads;
};

} // namespace tw::standin
