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

bool BackEndOptions::isRouterAddress(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    if (url.size() < kScheme.size() || !text::equalsIgnoreCase(url.substr(0, kScheme.size()), kScheme))
        return false;
    const std::string_view rest = url.substr(kScheme.size());
    const std::string_view host = rest.substr(0, rest.find_first_of(":/?#"));
    return !host.empty() && host.find_first_of(" \t@") == std::string_view::npos;
}

} // namespace tw
