#pragma once

#include "game/gui/controls/players/UserView.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class ShipBattlePanel;
class Text;
struct GOClanInfo;
struct GOUserInfoWrapper;

/// One player of a clan war in its ranking.
struct ClanWarMemberInfo : Record {
    enum class MemberState { in_battle, alive, destroyed };

    bool isOurClan = false;
    bool isFoeClan = false;
    /// The viewing player.
    std::string playerId;
    Ptr<GOUserInfoWrapper> user;
    int position = 0;
    /// Enemy ships sunk.
    int points = 0;
    MemberState state = MemberState::alive;

    TW_RECORD(ClanWarMemberInfo);
};
TW_ENUM(ClanWarMemberInfo::MemberState);

/// A row of the ranking: the player's card on the rows of the clans' player lists, with his place, the ships he sank
/// and whether he still sails. Foes stand out in their own colour.
class ClanWarMemberItem : public ClanPersonElement, public ICarouselItem<Ptr<ClanWarMemberInfo>> {
    TW_CLASS(ClanWarMemberItem, ClanPersonElement);

    static constexpr char ShipsPointsLoc[] = "dialog/event/count/ships";

    void Init(const Ptr<ClanWarMemberInfo>& info) override;
    void Clear() override;

protected:
    void whenCreated() override;

private:
    Ref<Text> _position;
    Ref<Text> _points;
    Ref<Text> _state;
    Color _backImgOrgColor = Color::white();
};

/// The war's players on the shared list of player rows; a tap on a row's menu button opens that row's menu.
class ClanWarView : public UserListView<ClanWarMemberItem, Ptr<ClanWarMemberInfo>> {
    TW_CLASS(ClanWarView, UserView);

protected:
    const Ref<ClanWarMemberItem>& rowTemplate() const override { return _row; }

private:
    Ref<ClanWarMemberItem> _row;
};

/// Every player of a clan war, both clans together, ranked by the ships each has sunk, above the war's clan panel.
class ClanWarStatWindow : public GUIDialog {
    TW_CLASS(ClanWarStatWindow, GUIDialog);

    void setData(bool isPlayerAttacker, const Ptr<GOClanInfo>& friendClan, const Ptr<GOClanInfo>& foeClan,
                 int timeLeft);
    void setMembersModel(const List<Ptr<ClanWarMemberInfo>>& members);
    const Ref<ShipBattlePanel>& battlePanel() const { return _battlePanel; }

private:
    Ref<ShipBattlePanel> _battlePanel;
    Ref<ClanWarView> _members;
};

} // namespace tw
