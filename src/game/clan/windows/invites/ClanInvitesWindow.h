#pragma once

#include "game/clan/widgets/ClanElement.h"
#include "game/clan/widgets/ClanListView.h"
#include "game/gui/core/views/GUIDialog.h"

namespace tw {

class Button;
class IClanHelper;
class Image;
class LockableButton;
class Transform;

/// A clan that has invited the player, with accept and reject in a fold-out.
class ClanInvitesElement : public ClanElement {
    TW_CLASS(ClanInvitesElement, ClanElement);

    Event<const std::string&> onItemClick;
    Event<const std::string&> onAcceptClick;
    Event<const std::string&> onDenyClick;

    void SetData(const Ptr<GOClanMeta>& data) override;

private:
    void toggle();

    Ref<Image> flagImg;
    Ref<SceneObject> context;
    Ref<Button> itemButton;
    Ref<Transform> clickElementArrow;
    Ref<LockableButton> access;
    Ref<LockableButton> deny;
    LazyInjection<IClanHelper> _clanHelper;
    std::string id;
};

/// The invitations to clans.
class ClanInvitesView : public ClanListView<Ptr<GOClanMeta>, ClanInvitesElement> {
    TW_CLASS(ClanInvitesView, ClanListViewCore);

    Event<const std::string&> onAcceptMember;
    Event<const std::string&> onDenyMember;

protected:
    const Ref<ClanInvitesElement>& rowTemplate() const override { return _row; }
    void initElement(const Ref<ClanInvitesElement>& row) override;

private:
    Ref<ClanInvitesElement> _row;
};

/// The clans that invited a player who has none, each to accept or reject.
class ClanInvitesWindow : public GUIDialog {
    TW_CLASS(ClanInvitesWindow, GUIDialog);

    void setInvitesDataSource(const List<Ptr<GOClanMeta>>& invites);
    const Ref<ClanInvitesView>& invitesView() const { return _invites; }

protected:
    void whenCreated() override;

private:
    Ref<ClanInvitesView> _invites;
    Ref<SceneObject> _emptyInvites;
    Ptr<SearchDataSource<Ptr<GOClanMeta>>> _source = make<SearchDataSource<Ptr<GOClanMeta>>>();
};

} // namespace tw
