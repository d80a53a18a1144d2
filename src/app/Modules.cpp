#include "app/Modules.h"

#include "app/Entries.h"
#include "app/Hooks.h"
#include "game/battle/engine/BattleRulesServices.h"
#include "game/battle/entry/BattlePrepareModelServiceInitializer.h"
#include "game/battle/entry/bot/AutoBattleModelReg.h"
#include "game/battle/scene/heroes/HeroModelServices.h"
#include "game/chat/ChatServices.h"
#include "game/clan/ClanServices.h"
#include "game/core/CoreServices.h"
#include "game/data/PlayerDataServices.h"
#include "game/data/StaticDataServices.h"
#include "game/events/EventServices.h"
#include "game/graphics/GraphicsServices.h"
#include "game/gui/controls/WidgetServices.h"
#include "game/gui/core/GUICoreServices.h"
#include "game/heroes/HeroServices.h"
#include "game/map/MapServices.h"
#include "game/map/windows/MapWindowServices.h"
#include "game/notifications/NotificationServices.h"
#include "game/notifications/messages/MessageServices.h"
#include "game/platform/PlatformServices.h"
#include "game/profile/ProfileServices.h"
#include "game/quest/QuestServices.h"
#include "game/sequences/SequenceServices.h"
#include "game/server/ServerServices.h"
#include "game/ships/ShipServices.h"
#include "game/startup/StartupServices.h"
#include "game/store/StoreServices.h"

#if TW_DEVELOPER_TOOLS
#include "game/inspector/InspectorServices.h"
#endif

namespace tw {

// Each folder registers the services it owns, so a module is named after its folder rather than after a kind of
// service: a game-wide or interface-wide module would have to name the classes of every feature, and the shared
// folders know no feature.
List<Ptr<IServiceInitializer>> allModules() {
    // clang-format off
    List<Ptr<IServiceInitializer>> modules = {
        make<CoreServices>(),
        make<ServerServices>(),
        make<PlayerDataServices>(),
        make<StaticDataServices>(),
        make<NotificationServices>(),
        make<ProfileServices>(),
        make<ShipServices>(),
        make<StoreServices>(),
        make<EventServices>(),
        make<GraphicsServices>(),
        make<HeroModelServices>(),
        make<SequenceServices>(),
        make<StartupServices>(),
        make<HeroServices>(),
        make<AutoBattleModelReg>(),
        make<AutoBotLogReg>(),
        make<BattlePrepareModelServiceInitializer>(),
        make<MapServices>(),
        make<MapWindowServices>(),
        make<QuestServices>(),
        make<ClanServices>(),
        make<ChatServices>(),
        make<PlatformServices>(),
        make<GUICoreServices>(),
        make<BattleRulesServices>(),
        make<WidgetServices>(),
        make<HookServices>(),
        make<EntryServices>(),
        make<MessageServices>(),
    };
    // clang-format on
#if TW_DEVELOPER_TOOLS
    // The inspector's client, and with it the factory of its remote state, is built into developers' clients only: a
    // release client opens no door to be driven from outside.
    modules.push_back(make<InspectorServices>());
#endif
    return modules;
}

} // namespace tw
