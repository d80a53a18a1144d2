#pragma once

#include "base/Event.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Button;
class InputField;
class OnScreenKeyboard;

/// The ship's name over its scene. The player renames the ship here, and opens the store's ships.
class ShipInfoWindow : public GameplayWindow {
    TW_CLASS(ShipInfoWindow, GameplayWindow);

    Event<> onCloseButton;
    Event<const std::string&> tryChangeName;

    UIMode uiMode() const override { return UIMode::Ship; }

    void setLocked(bool isLocked);
    /// With `isLoc` the name is a ship template's id, shown as that ship's name in the store.
    void changeShipName(const std::string& name, bool isLoc);
    void changeShopVisible(bool isVisible);

protected:
    void whenCreated() override;
    void frameUpdate() override;

private:
    void close();
    void takeKeyboard();
    void rename();

    Ref<Button> _buyAnotherShip;
    Ref<InputField> _newShipNameField;
    Ref<SceneObject> _shipNameEfitIcon;
    Ref<SceneObject> _currency;

    std::string _shipName;
    Ptr<OnScreenKeyboard> _keyboard;
};

} // namespace tw
