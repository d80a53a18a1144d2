#pragma once

#include "game/gui/controls/prices/PriceElement.h"

namespace tw {

class Button;
class MessageBoxWindow;

/// A price on a button ("GUI/ButtonPrice"). A tap checks the price and either succeeds or tells the player what is
/// lacking, so that its owner never tests affordability.
class PayElement : public PriceElement {
    TW_CLASS(PayElement, PriceElement);

    Action<> onClickedCheckSuccess;
    Action<> onClickedCheckFailed;
    /// The warning about premium currency was answered, either way.
    Action<> onStoreChangeState;
    /// The warning of the last check.
    Ref<MessageBoxWindow> internalWarning;

    Ref<Button> button() const;
    /// The caption.
    Ref<Text> buyText() const;
    void refreshButton();
    /// Shows the warning when the answer is no.
    bool playerHasEnoughResources();

protected:
    void whenCreated() override;
    void whenEnabled() override { refreshButton(); }

private:
    void warnOfShortage();

    bool _buttonUninteractableOnBuy = false;
};

} // namespace tw
