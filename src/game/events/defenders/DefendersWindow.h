#pragma once

#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Button;
class Payload;
class HeroPortraitInfoMenu;
class ItemsListView;
class TauntMessageSubWindow;
class Text;
struct Defenders;
struct PlayerHero;
template <class T>
class ItemsListViewEventModel;

/// The defence team's cards, weight and record against each kind of attack, with the taunt picker.
class DefendersWindow : public GUIDialog {
    TW_CLASS(DefendersWindow, GUIDialog);

    Event<> onCloseButton;
    Event<> onPrepare;

    UIMode uiMode() const override { return UIMode::Top_Currency; }

    /// The cards and the weight change only when `teamUpdated`; a card whose place takes another hero turns over.
    void updateContent(const Ptr<Defenders>& defenders, bool teamUpdated);
    static double partyWeight(const List<Ptr<PlayerHero>>& heroes);
    /// While the taunt picker shows, it takes the place of its button and of the top bar's currencies.
    void toggleSubWindow(const Ref<TauntMessageSubWindow>& subWindow, bool show);

protected:
    void whenCreated() override;

private:
    void showTeam(const List<Ptr<PlayerHero>>& team);
    void countWeight(const List<Ptr<PlayerHero>>& team);
    void fillCard(const Payload& hero, const Ref<SceneObject>& item);
    void turnCard(const Payload& before, const Payload& after, const Ref<SceneObject>& item);
    void showMessageSubWindow();
    void showWeight(std::int64_t weight);

    Ref<ItemsListView> troopsList;
    /// Says that no one defends yet, in the cards' place.
    Ref<SceneObject> _emptyTeam;
    Ref<Text> teamWeightText;
    Ref<Text> tournamentRateText;
    Ref<Text> pvpShipRateText;
    Ref<Text> clanWarsRateText;
    Ref<Button> prepareDefendersButton;
    Ref<Button> messageSubWindowButton;
    Ref<TauntMessageSubWindow> _messageSubWindow;
    Ref<HeroPortraitInfoMenu> _heroInfoMenu;
    Ptr<ItemsListViewEventModel<Ptr<PlayerHero>>> _team;
    bool _isTutorialFinished = false;
};

} // namespace tw
