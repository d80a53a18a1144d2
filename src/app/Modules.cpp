#include "app/Modules.h"

#include "app/pending.h"
#include "game/battle/entry/bot/AutoBattleModelReg.h"
#include "game/battle/engine/BattleRulesServices.h"
#include "game/core/CoreServices.h"
#include "game/data/PlayerDataServices.h"
#include "game/data/StaticDataServices.h"
#include "game/graphics/GraphicsServices.h"
#include "game/gui/core/GUICoreServices.h"
#include "game/heroes/HeroServices.h"
#include "game/map/MapServices.h"
#include "game/quest/QuestServices.h"
#include "game/platform/PlatformServices.h"
#include "game/server/ServerServices.h"
#include "game/startup/StartupServices.h"

namespace tw {

List<Ptr<IServiceInitializer>> allModules() {
    // clang-format off
    return {
        make<CoreServices>(),
        make<ServerServices>(),
        make<PlayerDataServices>(),
        make<StaticDataServices>(),
        make<GraphicsServices>(),
        make<StartupServices>(),
        make<HeroServices>(),
        make<AutoBattleModelReg>(),
        make<MapServices>(),
        make<QuestServices>(),
        make<PlatformServices>(),
        make<GUICoreServices>(),
        make<BattleRulesServices>(),
        make<PendingServices>(),
    };
    // clang-format on
}

} // namespace tw
