#pragma once

#include "game/gui/core/views/GUIDialog.h"

namespace tw {

/// Asks the player to rate the game or to report a problem. Either answer is noted on the server; closing is none.
class RateUsWindow : public GUIDialog {
    TW_CLASS(RateUsWindow, GUIDialog);

public:
    /// The player has chosen one of the two.
    Event<> onRate;
    bool isFirstRate = false;

protected:
    void whenStarted() override;

private:
    void reportProblem();
    void rate();
    void finish();

    Ref<Button> problemButton;
    Ref<Button> rateUsButton;
};

} // namespace tw
