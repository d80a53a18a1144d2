#include "app/Modules.h"

#include "app/pending.h"
#include "game/core/CoreServices.h"
#include "game/data/PlayerDataServices.h"
#include "game/data/StaticDataServices.h"
#include "game/server/ServerServices.h"

namespace tw {

List<Ptr<IServiceInitializer>> allModules() {
    return {
        make<CoreServices>(),       make<ServerServices>(),  make<PlayerDataServices>(),
        make<StaticDataServices>(), make<PendingServices>(),
    };
}

} // namespace tw
