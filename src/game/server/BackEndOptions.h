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

    /// An https address with a host: the only kind that a router can have.
    static bool isRouterAddress(std::string_view url);
};

} // namespace tw
