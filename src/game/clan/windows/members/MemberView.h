#pragma once

#include "game/gui/controls/players/UserView.h"

namespace tw {

class LockableButton;
struct GOClanMember;
enum class ClanMemberRank;

/// A member of a clan, with the rank actions that the viewing player's rank allows on that member.
class MemberElement : public ClanPersonElement, public ICarouselItem<Ptr<GOClanMember>> {
    TW_CLASS(MemberElement, ClanPersonElement);

    /// The user id, the member's rank, and whether to promote.
    Event<const std::string&, ClanMemberRank, bool> onChangeRankClick;
    Event<const std::string&> onDeleteMemberClick;

    void Init(const Ptr<GOClanMember>& data) override;

protected:
    void whenStarted() override;

private:
    void updateContextVisible(ClanMemberRank rank);
    void labelButtons(ClanMemberRank rank, bool own);

    Ref<LockableButton> reduceRank;
    Ref<LockableButton> promoteRank;
    Ref<LockableButton> _delete;
    ClanMemberRank _itemRank{};
};

/// The members of the clan window.
class MemberView : public UserListView<MemberElement, Ptr<GOClanMember>> {
    TW_CLASS(MemberView, UserView);

    Event<const std::string&, ClanMemberRank, bool> onChangeRankClick;
    Event<const std::string&> onDeleteMemberClick;

    /// Whether the list shows the player's own clan; rows of another clan offer nothing.
    bool isMyClan = false;

protected:
    const Ref<MemberElement>& rowTemplate() const override { return _row; }
    void prepare(const Ref<MemberElement>& row) override;

private:
    Ref<MemberElement> _row;
};

} // namespace tw
