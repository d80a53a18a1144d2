#pragma once

#include "game/gui/controls/players/UserView.h"

namespace tw {

class LockableButton;
struct GOClanRequest;

/// A request to join the clan, or an invitation that the clan sent, with its status; an open request can be accepted
/// or denied.
class RequestElement : public ClanPersonElement, public ICarouselItem<Ptr<GOClanRequest>> {
    TW_CLASS(RequestElement, ClanPersonElement);

    /// The request id, and whether it is accepted.
    Event<const std::string&, bool> onStatusChangeClick;

    void Init(const Ptr<GOClanRequest>& data) override;

protected:
    void whenStarted() override;

private:
    void decide(bool accept);

    Ref<Text> clanStatus;
    Ref<LockableButton> accept;
    Ref<LockableButton> deny;
};

class RequestView : public UserListView<RequestElement, Ptr<GOClanRequest>> {
    TW_CLASS(RequestView, UserView);

    Event<const std::string&, bool> onStatusChange;

protected:
    const Ref<RequestElement>& rowTemplate() const override { return _row; }
    void prepare(const Ref<RequestElement>& row) override;

private:
    Ref<RequestElement> _row;
};

} // namespace tw
