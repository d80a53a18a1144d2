#pragma once

#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class PayElement;
class Text;
struct PlayerHero;
struct RecompenseHelper;

/// Composing a new defence team: the three places above, the player's heroes below, the old and the new weight, and
/// the gold that the newcomers cost. A tap on a hero below puts it in, a tap on one above takes it out.
class PrepareDefendersWindow : public GUIDialog {
    TW_CLASS(PrepareDefendersWindow, GUIDialog);

    static constexpr char LogTag[] = "PrepareDefendersWindow";
    static constexpr int TeamSize = 3;

    /// (hero to replace, empty for none; hero to put in)
    Event<const std::string&, const std::string&> onHeroesSwap;
    Event<const std::string&> onHeroRemove;
    /// The accept button's price check has passed.
    Event<> onChangeTeam;

    void showHeroes(const List<Ptr<PlayerHero>>& team, const List<Ptr<PlayerHero>>& inventory);
    void setAcceptButtonState(const Ptr<RecompenseHelper>& price, bool changeAvalible, bool isChanged);
    /// The new weight counts from the start weight to the next in half a second, unless `instant`.
    void setNextWeight(int startWeight, int nextWeight, bool isTeamChanged, bool instant = false);
    Ref<SceneObject> toolTipButton() const;

protected:
    void whenCreated() override;

private:
    void fillCards(const Ref<RectTransform>& list, const List<Ptr<PlayerHero>>& heroes, bool inTeam);
    void heroClicked(const Ptr<PlayerHero>& hero, bool inTeam, const Ref<SceneObject>& card);
    void handleDoubleClick(const Ptr<PlayerHero>& hero, bool inTeam);

    Ref<RectTransform> teamList;
    Ref<RectTransform> inventoryList;
    Ref<SceneObject> _cardTemplate;
    Ref<PayElement> payButton;
    Ref<SceneObject> payButtonContent;
    Ref<SceneObject> noChangesButtonContent;
    Ref<Text> oldWeight;
    Ref<Text> newWeight;
    Ref<SceneObject> weightArrow;

    List<Ptr<PlayerHero>> _team;
    List<Ptr<PlayerHero>> _inventory;
};

} // namespace tw
