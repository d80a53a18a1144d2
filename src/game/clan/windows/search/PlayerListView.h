#pragma once

#include "game/clan/widgets/ClanListView.h"
#include "game/gui/controls/players/PersonElement.h"

namespace tw {

class IClanModel;
class IPlayerState;
class LockableButton;
struct GOUserInfoWrapper;

/// A player found by a search, whom an officer of a clan may invite from the row's menu.
class PlayerSearchElement : public PersonElement, public ICarouselItem<Ptr<GOUserInfoWrapper>> {
    TW_CLASS(PlayerSearchElement, PersonElement);

    Event<const std::string&> onInviteClick;

    void Init(const Ptr<GOUserInfoWrapper>& data) override;

protected:
    void whenStarted() override;

private:
    void updateContextVisible();

    Ref<LockableButton> inviteMenuItem;
    LazyInjection<IClanModel> _clanModel;
};

/// The pages of players found, which keeps one row's menu open at most.
class PlayerListView : public ClanListView<Ptr<GOUserInfoWrapper>, PlayerSearchElement> {
    TW_CLASS(PlayerListView, ClanListViewCore);

    Event<const std::string&> onInvitePlayerClick;

    void activateContext(const std::string& userId);
    void deactivateLastContext();

protected:
    const Ref<PlayerSearchElement>& rowTemplate() const override { return _row; }
    void initElement(const Ref<PlayerSearchElement>& row) override;
    void onUpdate() override;

private:
    Ref<PlayerSearchElement> _row;
    LazyInjection<IPlayerState> _playerState;
    std::string _lastActiveElement;
};

} // namespace tw
