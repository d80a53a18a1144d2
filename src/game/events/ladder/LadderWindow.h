#pragma once

#include "game/events/ladder/LadderElements.h"
#include "game/events/ladder/LadderPresenter.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class ClanLadderView;
class PlayerLadderView;
class TabPanel;

/// The ladder of players or of clans, all time or today. On the all-time ladder the first three stand on the podium;
/// the player's own entry, when the list leaves it out, comes last without a place.
///
/// The presenter is the window's only user, so it holds the window itself rather than an interface of it.
class LadderWindow : public GUIDialog {
    TW_CLASS(LadderWindow, GUIDialog);

    /// Takes a `LadderPresenter::LadderTabs`.
    Event<int> onTabChangedEvent;

    void setType(LadderType type);
    void changeLoading(bool on);
    /// `own` is the player's entry when the list leaves it out.
    void initPlayerLadder(const List<Ptr<GOUserInfoWrapper>>& list, const Ptr<GOUserInfoWrapper>& own);
    void initClanLadder(const List<Ptr<GOClanMeta>>& list, const Ptr<GOClanMeta>& own);

    bool isDaily() const { return _tab == LadderPresenter::LadderTabs::daily; }

protected:
    void whenCreated() override;

private:
    void onTabChanged(int tab);

    Ref<Text> _title;
    Ref<Text> _subtitle;
    Ref<TabPanel> _tabPanel;
    Ref<SceneObject> _content;
    Ref<SceneObject> _podium;
    Ref<RectTransform> _rowsContainer;
    Ref<PlayerLadderView> _playerView;
    Ref<ClanLadderView> _clanView;

    LadderType _type = LadderType::Player;
    LadderPresenter::LadderTabs _tab = LadderPresenter::LadderTabs::global;
};

} // namespace tw
