/*
 * Runs the installers of the game's features one after another on the caller's thread, passing
 * nothing in and looking at no result. Whatever they register is kept outside this function, which
 * holds no state: a second call would run them all again. An exception from one leaves the earlier
 * features installed and the later ones not. Because each installer is called by name, the linker
 * has to bring in its code even from a static library, where a self-registering object that
 * nothing refers to could be dropped.
 */
#include "app/Components.h"

#include "game/battle/entry/BattlePrepareModelServiceInitializer.h"
#include "game/battle/entry/bot/AutoBattleModelReg.h"
#include "game/battle/scene/heroes/HeroModelServices.h"
#include "game/battle/scene/hud/Install.h"
#include "game/chat/ChatServices.h"
#include "game/clan/ClanServices.h"
#include "game/clan/war/Install.h"
#include "game/core/Install.h"
#include "game/devtools/TestBattleScene.h"
#include "game/events/Install.h"
#include "game/graphics/GraphicsServices.h"
#include "game/graphics/audio/Install.h"
#include "game/gui/controls/Install.h"
#include "game/gui/controls/WidgetServices.h"
#include "game/gui/core/GUICoreServices.h"
#include "game/heroes/development/Install.h"
#include "game/heroes/roster/cards/Install.h"
#include "game/heroes/roster/info/Install.h"
#include "game/map/MapServices.h"
#include "game/map/windows/MapWindowServices.h"
#include "game/notifications/NotificationServices.h"
#include "game/notifications/messages/MessageServices.h"
#include "game/platform/PlatformServices.h"
#include "game/profile/ProfileServices.h"
#include "game/quest/QuestServices.h"
#include "game/sequences/SequenceServices.h"
#include "game/ships/ShipServices.h"
#include "game/ships/battle/Install.h"
#include "game/startup/StartupServices.h"
#include "game/store/StoreServices.h"

namespace tw {

// Each feature lists its classes with `ComponentClasses::add` in a function of its own folder, called from here.
void installGameComponents() {
    installCoreComponents();
    installGameGraphics();
    installGameAudio();
    installBattleWindows();
    installChatComponents();
    installEventComponents();
    installClanComponents();
    installClanWarComponents();
    installHeroModels();
    installSequences();
    installQuestComponents();
    installBattleHud();
    installPlatformComponents();
    installMessageComponents();
    installNotificationComponents();
    // No condition sets these apart: they are installed along with the player's features in every
    // build that calls this function.
    installDeveloperComponents();
    installMapWindows();
    installProfileWindows();
    installGUICore();
    installControls();
    installWidgets();
    installHeroCards();
    installHeroDevelopmentComponents();
    installHeroInfoComponents();
    installMapComponents();
    installShipBattleComponents();
    installShipComponents();
    installStartupComponents();
    installStoreComponents();
    // A new feature needs a call in this list as well as its header above; the include alone
    // registers nothing from here.
    installAutoBotWindows();
}

} // namespace tw
