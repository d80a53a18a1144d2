/*
 * Passes taps and state texts between the scene's controller and the player, and rebuilds the
 * screen after the game resumes. whenStarted ties the handlers and lifts the input block that
 * reopen sets, so the block spans the change from the old screen to the new one.
 */
#include "game/ships/ShipBattle.h"

#include "base/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/clan/war/windows/ClanWarEndWindow.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/lifecycle/IApplicationBehaviour.h"
#include "game/core/threading/WaitObjects.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IGameEffects.h"
#include "game/gui/core/localized/GUILocalized.h"

namespace tw {
namespace {

constexpr double kReopenPauseSeconds = 1;

} // namespace

TW_FIELDS(ShipBattle, stateText, stateButton, stateButtonText);

UIMode ShipBattle::uiMode() const {
    return UIMode::Labels | UIMode::Top_Experience | UIMode::Top_ToGlobalMap | UIMode::Global_Buttons |
           UIMode::ShipBattle_Panel | UIMode::Not_Pause_On_Screen;
}

void ShipBattle::whenStarted() {
    GUIScreen::whenStarted();
    stateButton->onClick += bind(this, [this] { onClick(); });
    service<IApplicationBehaviour>()->onResume += bind(this, &ShipBattle::reopenScreen);
    service<IGameEffects>()->unblockInput(BlockSender::ClanWar);
}

void ShipBattle::whenDestroyed() {
    // Pairs with the += in whenStarted, so that a resume does not reach a screen that is gone.
    service<IApplicationBehaviour>()->onResume -= bind(this, &ShipBattle::reopenScreen);
    GUIScreen::whenDestroyed();
}

void ShipBattle::onBackButton() {
    service<IGUIManager>()->openPreviousScreen();
}

void ShipBattle::changeCurrentState(const std::string& state, bool buttonActive) {
    localization()->translate(state, stateText);
    localization()->translate(state, stateButtonText);
    stateButton->setInteractable(buttonActive);
}

void ShipBattle::reopenScreen() {
    const Ptr<IGUIManager> gui = service<IGUIManager>();
    // While the war's end window is open the flag is not touched, as || stops there, so a later
    // resume can still reopen. Otherwise exchange sets it, and a second resume during the pause
    // starts no second routine.
    if (gui->currentWindow().as<ClanWarEndWindow>() || std::exchange(_isReopen, true)) {
        return;
    }
    startRoutine(reopen());
}

// The new screen's first frame gives the input back.
Routine ShipBattle::reopen() {
    service<IGameEffects>()->blockInput(false, true, BlockSender::ClanWar);
    co_await make<WaitSeconds>(kReopenPauseSeconds);
    service<IGUIManager>()->openScreen<ShipBattle>();
}

} // namespace tw
