#include "game/profile/dialogs/ClientTooOldWindow.h"

#include "base/Fields.h"
#include "engine/ui/controls/Button.h"
#include "game/platform/HelpshiftHelper.h"
#include "game/platform/PhoneUtility.h"

namespace tw {

TW_FIELDS(ClientTooOldWindow, _openHelpShiftButton, _openUrlButton);

void ClientTooOldWindow::whenCreated() {
    GUIDialog::whenCreated();
    isModal = true;
    // The template hooks nothing to either button, so there is nothing to take off them first.
    _openHelpShiftButton->onClick += [] { openHelpshiftUpdateHelpURL(); };
    _openUrlButton->onClick += [] { PhoneUtility::openApplicationInStore(); };
}

void ClientTooOldWindow::openHelpshiftUpdateHelpURL() {
    HelpshiftHelper::showFAQ(HelpshiftHelper::HelpshiftFAQHowToUpdateID);
}

} // namespace tw
