#pragma once

#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Button;
class TauntMessageSubWindow;
class Text;
struct Defenders;
struct PlayerHero;

/// The defence team's cards, weight and record against each kind of attack, with the taunt picker.
class DefendersWindow : public GUIDialog {
    TW_CLASS(DefendersWindow, GUIDialog);

    Event<> onCloseButton;
    Event<> onPrepare;

    UIMode uiMode() const override { return UIMode::Top_Currency; }

    void updateContent(const Ptr<Defenders>& defenders, bool teamUpdated);
    static double partyWeight(const List<Ptr<PlayerHero>>& heroes);

protected:
    void whenCreated() override;

private:
    void showMessageSubWindow();
    void toggleSubWindow(bool show);
    void showWeight(std::int64_t weight);

    Ref<RectTransform> troopsList;
    /// Says that no one defends yet, in the cards' place.
    Ref<SceneObject> _emptyTeam;
    Ref<SceneObject> _cardTemplate;
    Ref<Text> teamWeightText;
    Ref<Text> tournamentRateText;
    Ref<Text> pvpShipRateText;
    Ref<Text> clanWarsRateText;
    Ref<Button> prepareDefendersButton;
    Ref<Button> messageSubWindowButton;
    Ref<TauntMessageSubWindow> _messageSubWindow;
    List<Ref<SceneObject>> _cards;
};

} // namespace tw
