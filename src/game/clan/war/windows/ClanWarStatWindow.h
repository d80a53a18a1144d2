#pragma once

#include "engine/scene/Component.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class AvatarView;
class Image;
class ItemsListView;
class ShipBattlePanel;
class Text;
struct GOClanInfo;

/// One player of a clan war in its ranking.
struct ClanWarMemberInfo : Record {
    enum class MemberState { in_battle, alive, destroyed };

    bool isOurClan = false;
    bool isFoeClan = false;
    std::string userId;
    std::string name;
    std::string avatar;
    int position = 0;
    /// Enemy ships sunk.
    int points = 0;
    MemberState state = MemberState::alive;

    TW_RECORD(ClanWarMemberInfo);
};
TW_ENUM(ClanWarMemberInfo::MemberState);

/// A row of the ranking.
class ClanWarMemberItem : public Component {
    TW_CLASS(ClanWarMemberItem, Component);

    static constexpr char ShipsPointsLoc[] = "dialog/event/count/ships";

    void setData(const Ptr<ClanWarMemberInfo>& info);

private:
    Ref<Image> _background;
    Ref<AvatarView> _avatar;
    Ref<Text> _name;
    Ref<Text> _position;
    Ref<Text> _points;
    Ref<Text> _state;
};

/// Every player of a clan war, both clans together, ranked by the ships each has sunk, above the war's clan panel.
class ClanWarStatWindow : public GUIDialog {
    TW_CLASS(ClanWarStatWindow, GUIDialog);

    void setData(bool isPlayerAttacker, const Ptr<GOClanInfo>& friendClan, const Ptr<GOClanInfo>& foeClan,
                 int timeLeft);
    void setMembersModel(const List<Ptr<ClanWarMemberInfo>>& members);
    const Ref<ShipBattlePanel>& battlePanel() const { return _battlePanel; }

protected:
    void whenCreated() override;

private:
    Ref<ShipBattlePanel> _battlePanel;
    Ref<ItemsListView> _members;
};

} // namespace tw
