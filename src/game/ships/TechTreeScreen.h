#pragma once

#include "base/Event.h"
#include "game/gui/core/views/GUIScreen.h"

namespace tw {

class IPlayerState;
class ITechTreeModel;
class ShipCameraController;
class ShipInfoWindow;
struct GOTechTree;
struct IHero;

/// A ship of the tech tree in 3D with its cabins: the player's own, to upgrade, or another player's, only to look at.
/// The ship's scene is the screen's environment, chosen by the ship's template id; its `TechTreeRegionPresenter` labels
/// the cabins and puts the crew on deck.
class TechTreeScreen : public GUIScreen {
    TW_CLASS(TechTreeScreen, GUIScreen);

    /// At the end of every `setShipInfo`.
    Event<> onSetTechTree;

    static void openPlayerShip();

    UIMode uiMode() const override { return UIMode::None; }

    void setShipInfo(const Ptr<GOTechTree>& techTree, const List<Ptr<IHero>>& team, bool isLocked);
    void openUpgradeBuff(const std::string& buffName);

    const Ptr<GOTechTree>& shownTechTree() const { return techTree; }
    const List<Ptr<IHero>>& shownTeam() const { return team; }
    bool locked() const { return isLocked; }

protected:
    void whenCreated() override;
    void whenDestroyed() override;

private:
    void chooseCamera();
    void makeInfoWindow();
    void updateShip();
    void changeCustomName(const std::string& name);

    LazyInjection<ITechTreeModel> _techTreeModel;
    LazyInjection<IPlayerState> _playerState;

    Ref<ShipCameraController> currentCameraController;
    List<Ref<ShipCameraController>> cameraControllers;

    Ptr<GOTechTree> techTree;
    bool isLocked = false;
    List<Ptr<IHero>> team;

    Ref<ShipInfoWindow> _shipInfoWindow;
    bool _isInited = false;
};

} // namespace tw
