#pragma once

#include "engine/scene/Component.h"

namespace tw {

class ClanLadderElement;
class PlayerLadderElement;
class RectTransform;
struct GOClanMeta;
struct GOUserInfoWrapper;

/// The captains of a ladder: the first three on the podium of the all-time ladder, the others in rows below it, and
/// the player's own entry last when the list leaves it out. It makes its rows from its own row template, so it stands
/// on no shared list view and has no generic item factory to refuse.
class PlayerLadderView : public Component {
    TW_CLASS(PlayerLadderView, Component);

    /// Player cards on the ladder's rows are wider than elsewhere, with the power beside them.
    static constexpr float PlayerCardWidth = 1000;

    /// The podium and the rows' container are the window's, shared with the clans' view.
    void init(const Ref<SceneObject>& podium, const Ref<RectTransform>& rows);
    bool isDaily() const { return _isDaily; }
    /// The podium stands only on the all-time ladder.
    void setDaily(bool daily);
    /// Nothing for no list.
    void SetupPoolItem(const List<Ptr<GOUserInfoWrapper>>& list, const Ptr<GOUserInfoWrapper>& own);

private:
    void setInfo(const Ref<PlayerLadderElement>& row, const Ptr<GOUserInfoWrapper>& entry, bool onPodium);

    List<Ref<PlayerLadderElement>> _specItms;
    Ref<SceneObject> _podium;
    Ref<RectTransform> _rowsContainer;
    Ref<PlayerLadderElement> _playerRow;
    List<Ref<SceneObject>> _rows;
    bool _isDaily = false;
};

/// The clans of a ladder, laid out as the captains are.
class ClanLadderView : public Component {
    TW_CLASS(ClanLadderView, Component);

    void init(const Ref<SceneObject>& podium, const Ref<RectTransform>& rows);
    bool isDaily() const { return _isDaily; }
    void setDaily(bool daily);
    void SetupPoolItem(const List<Ptr<GOClanMeta>>& list, const Ptr<GOClanMeta>& own);

private:
    void setInfo(const Ref<ClanLadderElement>& row, const Ptr<GOClanMeta>& entry);

    List<Ref<ClanLadderElement>> _specItms;
    Ref<SceneObject> _podium;
    Ref<RectTransform> _rowsContainer;
    Ref<ClanLadderElement> _clanRow;
    List<Ref<SceneObject>> _rows;
    bool _isDaily = false;
};

} // namespace tw
