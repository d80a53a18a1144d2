#pragma once

#include <string>
#include <string_view>

namespace tw {

class IIoC;

/// Points the client at another back end than the packaged one, such as a local stand-in.
struct BackEndOptions {
    /// Replaces all three packaged routers, unless empty.
    std::string router;
    /// The certificate to trust, unless empty. Verification is never off.
    std::string caFile;
    /// The developers' inspection server ("host:port") that the inspector connects to, unless empty. Builds without
    /// the inspector ignore it.
    std::string inspector;

    void applyTo(IIoC& ioc) const;

    /// An https address with a host, and a port from 1 to 65535 when it names one: the only kind that a router can
    /// have.
    static bool isRouterAddress(std::string_view url);
    /// "host:port", with a port from 1 to 65535.
    static bool isInspectorAddress(std::string_view address);
};

} // namespace tw
