#include "game/ships/techtree/windows/ShipInfoWindow.h"

#include "base/Fields.h"
#include "base/Format.h"
#include "engine/input/OnScreenKeyboard.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "game/data/store/ClientOnly.h"
#include "game/gui/core/IFeatureEntries.h"
#include "game/gui/core/localized/GUILocalized.h"
#include "game/gui/core/notices/IGUINotificationAggregator.h"

namespace tw {

TW_FIELDS(ShipInfoWindow, _buyAnotherShip, _newShipNameField, _shipNameEfitIcon, _currency);

namespace {

constexpr char kShipNameKey[] = "dialog/shop/item/{0}/name";

} // namespace

void ShipInfoWindow::whenCreated() {
    GameplayWindow::whenCreated();
    _closeButton->onClick.removeAll(this);
    _closeButton->onClick += bind(this, &ShipInfoWindow::close);
    // The shop's one way in, on its ship tab: another feature's window is never opened from here by hand.
    _buyAnotherShip->onClick += [] { service<IFeatureEntries>()->open("shop", {.tab = "ship"}); };
    _newShipNameField->onValueChanged += bind(this, &ShipInfoWindow::takeKeyboard);
}

/// The badge of a finished cabin has been seen once the player has been aboard.
void ShipInfoWindow::close() {
    onCloseButton();
    service<IGUINotificationAggregator>()->removeNotifications(NotificationType::ShipUpgrade);
}

void ShipInfoWindow::takeKeyboard() {
    _keyboard = _newShipNameField->keyboard();
}

void ShipInfoWindow::frameUpdate() {
    rename();
}

/// Only a confirmed, new, non-empty name is sent; an edit left unconfirmed is undone.
void ShipInfoWindow::rename() {
    const std::string& typed = _newShipNameField->text();
    const bool confirmed = _keyboard && _keyboard->status() == KeyboardStatus::Done && !_keyboard->text().empty();
    if (confirmed && _newShipNameField->isFocused() && typed != _shipName && !_shipName.empty()) {
        _keyboard = nullptr;
        tryChangeName(typed);
    } else if (!_newShipNameField->isFocused() && typed != _shipName) {
        _newShipNameField->setTextWithoutNotify(_shipName);
    }
}

void ShipInfoWindow::setLocked(bool isLocked) {
    _newShipNameField->setInteractable(!isLocked);
    _shipNameEfitIcon->setActive(!isLocked);
    _currency->setActive(!isLocked);
}

void ShipInfoWindow::changeShipName(const std::string& name, bool isLoc) {
    _shipName = isLoc ? localization()->localized(format(kShipNameKey, name)) : name;
    _newShipNameField->setTextWithoutNotify(_shipName);
}

void ShipInfoWindow::changeShopVisible(bool isVisible) {
    _buyAnotherShip->object()->setActive(isVisible);
}

} // namespace tw
