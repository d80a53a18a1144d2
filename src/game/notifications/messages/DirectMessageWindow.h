#pragma once

#include "game/gui/controls/messages/MessageBoxWindow.h"

namespace tw {

class Currency;

/// A message box with a claim button, and a display of the currencies that the reward flies into.
class DirectMessageWindow : public MessageBoxWindow {
    TW_CLASS(DirectMessageWindow, MessageBoxWindow);

    Event<> onContinueClick;
    Event<> onClaimClick;

    using MessageBoxWindow::show;
    void show(const std::string& title, const std::string& msg, const Ptr<RecompenseHelper>& reward,
              bool isClaimButtonActive);
    /// Shows either the claim button or the OK button.
    void changeButtonState(bool isClaimButtonActive);
    void animateRecompence(const Ptr<RecompenseHelper>& reward);

protected:
    void whenCreated() override;

private:
    void updateCurrencies(const RecompenseHelper& reward);

    Ref<Currency> currency;
    Ref<ButtonExtended> claimButton;
};

} // namespace tw
