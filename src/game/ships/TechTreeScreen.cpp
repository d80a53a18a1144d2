/*
 * Shows a ship's tech tree in the ship's own scene, either as the local player's live ship or as a
 * locked view of whatever tree and team are handed in. Data enters through setShipInfo, which can
 * run many times on one screen: the first call builds the info window and later ones refill it.
 * While unlocked, the screen listens to the model's onShipUpdate, which leads back into
 * setShipInfo with the tree from the current player state.
 */
#include "game/ships/TechTreeScreen.h"

#include "base/Fields.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/pvp/Defenders.h"
#include "game/data/ships/GOTechTree.h"
#include "game/data/ships/ITechTreeModel.h"
#include "game/gui/core/IGUIManager.h"
#include "game/gui/core/IScreenManager.h"
#include "game/ships/techtree/scene/ShipCameraController.h"
#include "game/ships/techtree/windows/ShipInfoWindow.h"
#include "game/ships/techtree/windows/TechTreePresenter.h"

namespace tw {

TW_FIELDS(TechTreeScreen, currentCameraController, cameraControllers);

namespace {

// Gives an empty list, not a failure, when the player has no defenders.
List<Ptr<IHero>> defenceTeam(const GOPlayer& player) {
    List<Ptr<IHero>> team;
    if (player.defenders) {
        for (const Ptr<PlayerHero>& hero : player.defenders->team) {
            team.push_back(hero);
        }
    }
    return team;
}

} // namespace

void TechTreeScreen::openPlayerShip() {
    const Ptr<GOPlayer> player = service<IPlayerState>()->state();
    const List<Ptr<IHero>> team = defenceTeam(*player);
    // The callback holds its own copy of the team, since it may run after this function has
    // returned. The tree is read from the state inside it, so it is the one current when the
    // screen arrives.
    service<IGUIManager>()->openScreen<TechTreeScreen>(service<ITechTreeModel>()->currentShip(),
                                                       [team](Ref<TechTreeScreen> screen) {
                                                           const Ptr<GOPlayer> state = service<IPlayerState>()->state();
                                                           screen->setShipInfo(state->tech_tree, team, false);
                                                       });
}

void TechTreeScreen::whenCreated() {
    GUIScreen::whenCreated();
    chooseCamera();
}

/// Each ship's scene is seen through the camera named after it.
void TechTreeScreen::chooseCamera() {
    const Ptr<ScreenInstanceData> current = service<IScreenManager>()->currentScreen();
    const std::string scene = current && current->environmentScene ? *current->environmentScene : std::string();
    const int index = cameraControllers.findIndex(
        [&](const Ref<ShipCameraController>& camera) { return camera && camera->object()->name() == scene; });
    // Without a camera of that name, the one already set stays in use.
    if (index < 0) {
        return;
    }
    // Off comes before on: if the match is the current camera, the reverse order would leave it
    // inactive.
    currentCameraController->object()->setActive(false);
    currentCameraController = cameraControllers[index];
    currentCameraController->object()->setActive(true);
}

void TechTreeScreen::whenDestroyed() {
    if (const Ptr<ITechTreeModel>& model = _techTreeModel.safeInstance()) {
        model->onShipUpdate.removeAll(this);
    }
    GUIScreen::whenDestroyed();
}

void TechTreeScreen::setShipInfo(const Ptr<GOTechTree>& shownTechTree, const List<Ptr<IHero>>& shownTeam,
                                 bool readOnly) {
    techTree = shownTechTree;
    team = shownTeam;
    isLocked = readOnly;
    // Each update runs this method again, so without the removal first the handlers would pile up.
    _techTreeModel->onShipUpdate.removeAll(this);
    if (!isLocked) {
        _techTreeModel->onShipUpdate += bind(this, &TechTreeScreen::updateShip);
    }
    // The exchange returns the old flag: false on the first call, true afterwards, so the window
    // and its handlers are made once.
    if (!std::exchange(_isInited, true)) {
        makeInfoWindow();
    }
    _shipInfoWindow->setLocked(isLocked);
    const bool named = techTree && !techTree->ship_name.empty();
    // With an empty ship_name the ident is shown and the flag is true; with no tree the text is
    // empty.
    _shipInfoWindow->changeShipName(named ? techTree->ship_name : (techTree ? techTree->ident : std::string()), !named);
    _shipInfoWindow->changeShopVisible(!isLocked);
    onSetTechTree();
}

void TechTreeScreen::makeInfoWindow() {
    _shipInfoWindow = guiManager->loadWindow<ShipInfoWindow>();
    _shipInfoWindow->show();
    _shipInfoWindow->onCloseButton += bind(this, [this] { guiManager->openPreviousScreen(); });
    _shipInfoWindow->tryChangeName += bind(this, &TechTreeScreen::changeCustomName);
}

void TechTreeScreen::updateShip() {
    // Only the tree is refreshed; the team stays as last given.
    setShipInfo(_playerState->state()->tech_tree, team, false);
}

/// The name shows at once; should the server refuse it, the ship's own name comes back. It is shown before the request
/// goes out so that a refusal, however soon it comes, is shown last.
void TechTreeScreen::changeCustomName(const std::string& name) {
    _shipInfoWindow->changeShipName(name, false);
    _techTreeModel->changeShipName(name, bind(this, [this](bool accepted) {
                                       if (!accepted) {
                                           updateShip();
                                       }
                                   }));
}

void TechTreeScreen::openUpgradeBuff(const std::string& buffName) {
    IoCHelper::instantiate<TechTreePresenter>()->updateUpgradeWindow(buffName, techTree, isLocked);
}

} // namespace tw
