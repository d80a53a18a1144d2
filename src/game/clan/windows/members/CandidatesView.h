/*
 * Declares the list of players to invite and its row, which reports a click on invite by user id.
 */
#pragma once

#include "game/gui/controls/players/UserView.h"

namespace tw {

class LockableButton;
struct GOClanCandidates;

/// A player whom the clan may invite.
class CandidateElement : public ClanPersonElement, public ICarouselItem<Ptr<GOClanCandidates>> {
    TW_CLASS(CandidateElement, ClanPersonElement);

    Event<const std::string&> onInviteClick;

    void Init(const Ptr<GOClanCandidates>& data) override;

protected:
    void whenStarted() override;

private:
    Ref<LockableButton> invite;
};

// Subscribers listen to this view rather than to its rows: prepare connects each row's click to
// onInviteUser.
class CandidatesView : public UserListView<CandidateElement, Ptr<GOClanCandidates>> {
    TW_CLASS(CandidatesView, UserView);

    Event<const std::string&> onInviteUser;

protected:
    const Ref<CandidateElement>& rowTemplate() const override { return _row; }
    void prepare(const Ref<CandidateElement>& row) override;

private:
    Ref<CandidateElement> _row;
};

} // namespace tw
