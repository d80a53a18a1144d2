#pragma once

#include "game/clan/ClanRows.h"
#include "game/gui/controls/players/UserView.h"

namespace tw {

class RewardPanel;
class Text;
struct GOClanEvent;

/// One clan member in the ranking of a clan event: the points scored and the share of the reward.
struct EventMemberInfo : Record {
    std::string userId;
    /// A current member of the player's clan.
    bool isClanMember = false;
    /// The member's public data once it has loaded.
    Ptr<GOClanMember> member = make<GOClanMember>();
    int position = 0;
    int points = 0;
    /// Clan points.
    int reward = 0;
    /// The unit of the points.
    std::string pointsLoc;

    TW_RECORD(EventMemberInfo);
};

/// A row of the ranking: the member's card on the rows of the clans' player lists, with his place, his points and his
/// share of the reward. The rows open no menu.
class EventMemberItem : public ClanPersonElement, public ICarouselItem<Ptr<EventMemberInfo>> {
    TW_CLASS(EventMemberItem, ClanPersonElement);

    void Init(const Ptr<EventMemberInfo>& info) override;

private:
    Ref<Text> _position;
    Ref<Text> _points;
    Ref<RewardPanel> _reward;
};

/// The ranking of a clan event's members, which the quest window and the boss statistics share.
class EventMemberView : public UserListView<EventMemberItem, Ptr<EventMemberInfo>> {
    TW_CLASS(EventMemberView, UserView);

    /// Whether the rows stand for members of the player's own clan.
    bool isMyClan = true;

protected:
    const Ref<EventMemberItem>& rowTemplate() const override { return _row; }
    void rowMade(const Ref<EventMemberItem>& row) override;

private:
    Ref<EventMemberItem> _row;
};

/// More points first; at equal points those whose data has not loaded come first, and the others go by name.
void sortEventMembers(List<Ptr<EventMemberInfo>>& members);

/// The rows of an event's ranking, unsorted and without rewards: everyone who scored and every member of the player's
/// clan, less those who left the clan without scoring.
List<Ptr<EventMemberInfo>> eventMemberRows(const Ptr<GOClanEvent>& eventData, const std::string& pointsLoc);

/// Gives the rows the members' public data that has loaded meanwhile; the order stays.
void attachLoadedMembers(const List<Ptr<EventMemberInfo>>& rows, const List<Ptr<GOClanMember>>& loaded);

} // namespace tw
