/*
 * Composes the object's name as base plus status, keeping both parts so that either can change
 * alone.
 */
#include "game/gui/controls/locks/NameChanger.h"

#include "base/Text.h"

namespace tw {

NameChanger::NameChanger(ObjectArg target) : _target(target.get()), _baseName(target->name()) {}

void NameChanger::changeBase(std::string baseName) {
    _baseName = std::move(baseName);
    appendToBase(_statusName);
}

void NameChanger::appendToBase(std::string statusName) {
    _statusName = std::move(statusName);
    _target->setName(_baseName + _statusName);
}

void NameChanger::appendAffordable(bool playerCanPay) {
    // The base may already carry a mark from the object's own name: "buy_affordable" becomes
    // "buy", then "buy_unaffordable".
    _baseName = text::replace(text::replace(_baseName, CanAfford, ""), CannotAfford, "");
    appendToBase(playerCanPay ? CanAfford : CannotAfford);
}

} // namespace tw
