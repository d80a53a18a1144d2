#pragma once

#include "game/events/ladder/LadderElements.h"
#include "game/events/ladder/LadderPresenter.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class TabPanel;

/// The ladder of players or of clans, all time or today. On the all-time ladder the first three stand on the podium;
/// the player's own entry, when the list leaves it out, comes last without a place.
///
/// The presenter is the window's only user, so it holds the window itself. The two kinds of list are halves of this
/// window (`_playerView`, `_clanView`) sharing one podium and one placing of rows, rather than views of their own.
class LadderWindow : public GUIDialog {
    TW_CLASS(LadderWindow, GUIDialog);

    /// Takes a `LadderPresenter::LadderTabs`.
    Event<int> onTabChangedEvent;

    /// Player cards on the ladder are wider than elsewhere, with the power beside them.
    static constexpr float PlayerCardWidth = 1000;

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
    void clearRows();
    /// The first three of the all-time ladder go onto the podium, the others and `own` into rows below it.
    template <class TRow, class TData, class Fill>
    void placeEntries(const List<TData>& list, const TData& own, const List<Ref<TRow>>& podium,
                      const Ref<TRow>& rowTemplate, const Fill& fill);

    Ref<Text> _title;
    Ref<Text> _subtitle;
    Ref<TabPanel> _tabPanel;
    Ref<SceneObject> _content;
    Ref<SceneObject> _podium;
    Ref<RectTransform> _rowsContainer;
    Ref<SceneObject> _playerView;
    Ref<SceneObject> _clanView;
    Ref<PlayerLadderElement> _playerRow;
    Ref<ClanLadderElement> _clanRow;
    List<Ref<PlayerLadderElement>> _playerPodium;
    List<Ref<ClanLadderElement>> _clanPodium;
    List<Ref<SceneObject>> _rows;

    LadderType _type = LadderType::Player;
    LadderPresenter::LadderTabs _tab = LadderPresenter::LadderTabs::global;
};

} // namespace tw
