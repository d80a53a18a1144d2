#pragma once

#include "game/events/tournaments/TournamentUser.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Button;
class TabPanel;
class TournamentBattle;
class Text;
struct TournamentWrapper;

/// The standings of a running tournament: the captains by place, the player's own row marked, the attack on the one
/// above, what each place earns, and the player's battles. It only shows; attacks go out through `onAttack`.
/// Its one presenter holds the window itself, so no view interface stands between them.
class TournamentInfoWindow : public BulkyWindow {
    TW_CLASS(TournamentInfoWindow, BulkyWindow);

    using Tab = TournamentUser::Tab;

    /// Takes the attacked user's id.
    Event<const std::string&> onAttack;

    void update(const Ptr<TournamentWrapper>& wrapper);
    /// "tour_<id>_<instance>": the users cache keeps the captains of one table together.
    std::string getActivityId() const;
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
    // Both lists are plain rows under a layout: a tournament holds a few dozen captains and a short log, too few for a
    // recycling list. The users' rows are kept and reused by place; the log's are made anew on each update.
    Ref<RectTransform> _usersList;
    Ref<TournamentUser> _userRow;
    Ref<SceneObject> _battlesGroup;
    Ref<RectTransform> _battlesList;
    Ref<TournamentBattle> _battleRow;
    Ref<SceneObject> _emptyBattles;
    Ref<Button> _defendersButton;
    Ref<Button> _tooltipButton;
    /// The weights that the tournament admits, for its tooltip.
    std::string _weightText;

    Ptr<TournamentWrapper> _wrapper;
    List<Ref<TournamentUser>> _rows;
    Tab _tab = Tab::Players;
    bool _noBattles = true;
};

} // namespace tw
