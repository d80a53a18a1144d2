#pragma once

#include "game/gui/core/views/GUIDialog.h"

namespace tw {

/// Where start-up ends for a version that the servers no longer take. Nothing closes it.
class ClientTooOldWindow : public GUIDialog {
    TW_CLASS(ClientTooOldWindow, GUIDialog);

protected:
    void whenCreated() override;

private:
    static void openHelpshiftUpdateHelpURL();

    Ref<Button> _openHelpShiftButton;
    Ref<Button> _openUrlButton;
};

} // namespace tw
