#include "app/Modules.h"

#include "app/pending.h"

namespace tw {

List<Ptr<IServiceInitializer>> allModules() {
    return {
        make<PendingServices>(),
    };
}

} // namespace tw
