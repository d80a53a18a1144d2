#include "game/server/BackEndOptions.h"

#include "game/core/ioc/IIoC.h"
#include "game/core/settings/ISettings.h"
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
}

} // namespace tw
