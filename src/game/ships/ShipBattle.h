#pragma once

#include "base/Event.h"
#include "game/gui/core/views/GUIScreen.h"

namespace tw {

class Button;
class Text;

/// The screen of a clan war's sea. It shows the player's state over a button that the scene's controller listens to,
/// and builds the whole scene anew when the game comes back from the background, so that it shows the war as it is.
class ShipBattle : public GUIScreen {
    TW_CLASS(ShipBattle, GUIScreen);

    Event<> onClick;

    UIMode uiMode() const override;
    bool isProfileButtonAvalible() const override { return true; }
    ScreenKind kind() const override { return ScreenKind::SeaMap; }
    /// Back to the map that the sea was opened from.
    void onBackButton() override;
    /// Takes the name of a `ClanWarPlayerState`.
    /// The button takes a tap only in the states in which a tap does something.
    void changeCurrentState(const std::string& state, bool buttonActive);

protected:
    void whenStarted() override;
    void whenDestroyed() override;

private:
    void reopenScreen();
    Routine reopen();

    Ref<Text> stateText;
    Ref<Button> stateButton;
    Ref<Text> stateButtonText;
    bool _isReopen = false;
};

} // namespace tw
