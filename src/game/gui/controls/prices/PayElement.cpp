/*
 * Checks on a tap whether a price can be paid and reports the result through one of two callbacks.
 * The handler wired in whenCreated asks playerHasEnoughResources, which on a shortage lets
 * warnOfShortage pick a message for the price. Success may leave the button disabled until
 * refreshButton runs, which also happens when the element is enabled.
 */
#include "game/gui/controls/prices/PayElement.h"

#include "base/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/log/ILog.h"
#include "game/core/scene/SceneUtils.h"
#include "game/data/model/IGameModel.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/gui/core/IFeatureEntries.h"
#include "game/gui/core/SimpleWarningWindow.h"

namespace tw {

namespace {

constexpr char LogTag[] = "PayElement";

using Warning = SimpleWarningWindow::ResourceType;

} // namespace

TW_FIELDS(PayElement, _buttonUninteractableOnBuy);

void PayElement::whenCreated() {
    PriceElement::whenCreated();
    if (!button()) {
        return;
    }
    button()->onClick += bind(this, [this] {
        service<ILog>()->Log(LogTag, "btnClick");
        if (playerHasEnoughResources()) {
            service<ILog>()->Log(LogTag, "playerHasEnoughResources");
            onClickedCheckSuccess.callIfSet();
        } else {
            onClickedCheckFailed.callIfSet();
        }
    });
}

Ref<Button> PayElement::button() const {
    return getComponent<Button>();
}

Ref<Text> PayElement::buyText() const {
    return SceneUtils::findChildRecursive<Text>(object(), "Text");
}

void PayElement::refreshButton() {
    if (button()) {
        button()->setInteractable(true);
    }
}

bool PayElement::playerHasEnoughResources() {
    if (!playerCanPay) {
        warnOfShortage();
        return false;
    }
    // Tested after the price, so a player who lacks both currency and heroes hears about the
    // currency first.
    if (battleType && !GOPlayerExtension::hasEffectiveHeroes(_gameModel->player(), true)) {
        return false;
    }
    // Happens before the success callback runs, so a second tap cannot start the same purchase
    // again while the first is under way.
    if (button() && _buttonUninteractableOnBuy) {
        button()->setInteractable(false);
    }
    internalWarning = nullptr;
    return true;
}

void PayElement::warnOfShortage() {
    const auto warn = [this](Warning kind) { internalWarning = SimpleWarningWindow::show(kind); };
    const RecompenseHelper price(required());
    // The first match wins, so a price of 5 vip_points and 3 clan_points warns about VIP only. A
    // clan stash requirement outranks every other part of the price.
    if (requiredClanStash() >= 1) {
        warn(Warning::NoStashPoints);
    } else if (price.gold >= 1 && price.premium >= 1) {
        // For 100 gold and 10 premium, premium is tested first: too little of it gives
        // NoCurrencyPremium, whatever the gold. Enough premium but too little gold gives
        // NoCurrencyGold, and NoCurrency remains for when each part passes on its own.
        if (!canPayOnly(Recompense::premium, price.premium)) {
            warn(Warning::NoCurrencyPremium);
        } else {
            warn(canPayOnly(Recompense::gold, price.gold) ? Warning::NoCurrency : Warning::NoCurrencyGold);
        }
    } else if (price.gold >= 1) {
        warn(Warning::NoGold);
    } else if (price.premium >= 1) {
        MessageBoxWindow::Params parameters;
        parameters.buttonType = MessageBoxWindow::ButtonsType::OkClose;
        parameters.titleType = MessageBoxWindow::TitleType::error;
        parameters.okButtonLocale.clear();
        parameters.onOK = onStoreChangeState;
        parameters.onCancel = onStoreChangeState;
        internalWarning = SimpleWarningWindow::show(Warning::NoPremium, parameters);
    } else if (price.vip_points >= 1) {
        warn(Warning::NoVIP);
    } else if (price.battle_points >= 1) {
        warn(Warning::NoBattlePoints);
    } else if (price.autobattle_points >= 1) {
        // The ticket offer belongs to the store; shared controls reach it through its entry.
        service<IFeatureEntries>()->open("autobattle_offer");
    } else if (price.clan_points >= 1) {
        warn(Warning::NoClanPoints);
    } else if (price.tech_points >= 1) {
        warn(Warning::NoTechPoints);
    } else {
        // Reached when the price holds none of the kinds above; the player sees no window, only
        // the log records it.
        service<ILog>()->LogError(LogTag, "don't know what to do with this required resource");
    }
}

} // namespace tw
