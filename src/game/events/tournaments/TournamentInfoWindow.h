#pragma once

#include "game/events/tournaments/TournamentUserRow.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Button;
class TabPanel;
class TournamentBattle;
class Text;
struct TournamentWrapper;

/// The standings of a running tournament: the captains by place, the player's own row marked, the attack on the one
/// above, what each place earns, and the player's battles. It only shows; attacks go out through `onAttack`.
class TournamentInfoWindow : public GUIDialog {
    TW_CLASS(TournamentInfoWindow, GUIDialog);

    using Tab = TournamentUserRow::Tab;

    /// Takes the attacked user's id.
    Event<const std::string&> onAttack;

    void update(const Ptr<TournamentWrapper>& wrapper);
    /// "tour_<id>_<instance>": the users cache keeps the captains of one table together.
    std::string activityId() const;
    Tab currentTab() const { return _tab; }

protected:
    void whenCreated() override;

private:
    void changeVisibleInfo(Tab tab);
    void updateUsers();
    void updateBattleLog();

    Ref<Text> _title;
    Ref<Text> _durationText;
    Ref<TabPanel> _tabPanel;
    Ref<SceneObject> _usersGroup;
    Ref<RectTransform> _usersList;
    Ref<TournamentUserRow> _userRow;
    Ref<SceneObject> _battlesGroup;
    Ref<RectTransform> _battlesList;
    Ref<TournamentBattle> _battleRow;
    Ref<SceneObject> _emptyBattles;
    Ref<Button> _defendersButton;
    Ref<Button> _tooltipButton;
    /// The weights that the tournament admits, for its tooltip.
    std::string _weightText;

    Ptr<TournamentWrapper> _wrapper;
    List<Ref<TournamentUserRow>> _rows;
    Tab _tab = Tab::Players;
    bool _noBattles = true;
};

} // namespace tw
