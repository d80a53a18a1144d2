/*
 * Overrides the packaged connection settings with the options that are filled in, and judges
 * whether a text has the form of a router or inspector address. applyTo handles each option on its
 * own and writes it as it stands; the address checks only read their argument.
 */
#include "game/server/BackEndOptions.h"

#include "base/Text.h"
#include "game/core/ioc/IIoC.h"
#include "game/core/settings/ISettings.h"
#include "game/core/settings/SettingsRecords.h"
#include "game/server/http/HttpTransport.h"

namespace tw {

void BackEndOptions::applyTo(IIoC& ioc) const {
    if (!router.empty()) {
        const Ptr<TidewellServerSettings> servers = ioc.getClass<ISettings>()->serverConfigurations();
        servers->routerUrl_0 = router;
        servers->routerUrl_1 = router;
        servers->routerUrl_2 = router;
    }
    if (!caFile.empty())
        ioc.getClass<HttpTransport>()->setCaFile(caFile);
    if (!inspector.empty()) {
        const Ptr<LocalSettings> local = ioc.getClass<ISettings>()->localSettings();
        local->remoteStateEnabled = true;
        local->remoteStateHost = inspector;
    }
}

namespace {

constexpr int kHighestPort = 65535;

// With "@" and "/" refused, neither a user name nor a path can pass as part of the host.
bool isHost(std::string_view host) {
    return !host.empty() && host.find_first_of(" \t@:/?#") == std::string_view::npos;
}

bool isPort(std::string_view digits) {
    // Five digits at most keep the number well within an int; 65536 and 0 then fail on the range.
    const bool allDigits =
        !digits.empty() && digits.size() <= 5 && digits.find_first_not_of("0123456789") == digits.npos;
    const std::optional<int> port = allDigits ? text::tryParseInt(digits) : std::nullopt;
    return port && *port >= 1 && *port <= kHighestPort;
}

} // namespace

bool BackEndOptions::isRouterAddress(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    if (url.size() < kScheme.size() || !text::equalsIgnoreCase(url.substr(0, kScheme.size()), kScheme))
        return false;
    const std::string_view rest = url.substr(kScheme.size());
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    const std::size_t colon = authority.find(':');
    // The test for npos comes first because npos + 1 wraps to 0 and would pass the whole authority
    // as the port. A second colon lands in the port part and is refused there.
    return isHost(authority.substr(0, colon)) && (colon == authority.npos || isPort(authority.substr(colon + 1)));
}

bool BackEndOptions::isInspectorAddress(std::string_view address) {
    const std::size_t colon = address.find(':');
    return colon != address.npos && isHost(address.substr(0, colon)) && isPort(address.substr(colon + 1));
}

} // namespace tw
