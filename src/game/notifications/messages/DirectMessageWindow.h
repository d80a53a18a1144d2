#pragma once

#include "game/gui/controls/messages/MessageBoxWindow.h"
#include "game/notifications/messages/IDirectMessageWindow.h"

namespace tw {

class Currency;

/// A message box with a claim button, and a display of the currencies that the reward flies into.
class DirectMessageWindow : public MessageBoxWindow, public IDirectMessageWindow {
    TW_CLASS(DirectMessageWindow, MessageBoxWindow);

    using MessageBoxWindow::show;
    void show(const std::string& title, const std::string& msg, const Ptr<RecompenseHelper>& reward,
              bool isClaimButtonActive) override;
    void changeButtonState(bool isClaimButtonActive) override;
    void animateRecompence(const Ptr<RecompenseHandle>& recompense) override;

protected:
    void whenCreated() override;

private:
    void updateCurrencies(const RecompenseHelper& reward);

    Ref<Currency> currency;
    Ref<ButtonExtended> claimButton;
};

} // namespace tw
