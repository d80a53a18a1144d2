/*
 * Lists players found by a search, each with a submenu from which an officer can invite them. Init
 * fills a row and lets the clan model's invite reason decide whether its menu is offered and
 * whether the invite item is locked. The view remembers in _lastActiveElement whose submenu is
 * open, so that opening another closes it.
 */
#include "game/clan/windows/search/PlayerListView.h"

#include "base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/IClanModel.h"
#include "game/clan/catalogue/ClanSettings.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/gui/controls/buttons/LockableButton.h"

namespace tw {

TW_TABLE(PlayerSearchElement) {
    TW_OPTIONAL(inviteMenuItem);
}

TW_FIELDS(PlayerListView, _row);

// A destroyed row drops the handlers it owns, so its destruction has nothing to unsubscribe.
void PlayerSearchElement::whenStarted() {
    PersonElement::whenStarted();
    // The menu item is optional in the row's table, so it is checked here and wherever it is used.
    if (context && inviteMenuItem) {
        inviteMenuItem->onClick += bind(this, [this] { onInviteClick(id); });
    }
}

void PlayerSearchElement::Init(const Ptr<GOUserInfoWrapper>& data) {
    setData(data);
    recycle();
    bindRow();
    // Must come before updateContextVisible(), which asks for the invite reason by this id.
    id = data->id;
    setUserInfo(data);
    updateContextVisible();
    setCustomback();
}

void PlayerSearchElement::updateContextVisible() {
    const InviteReason reason = _clanModel->getInviteReason(id);
    // The menu needs the right to invite, a reason other than none and the item itself. A player
    // who can't be invited for another reason still gets the menu, with the item locked and a
    // tooltip saying why.
    if (ClanGOHelper::PlayerRights::canInviteToClan() && reason != InviteReason::none && inviteMenuItem) {
        if (reason == InviteReason::canInvite) {
            inviteMenuItem->unlockButton();
        } else if (reason == InviteReason::youngUser) {
            // This reason also passes the required level, as a value for the tooltip.
            inviteMenuItem->lockButton(InviteReasonExtentions::getToolTipKey(reason),
                                       ClanGOHelper::playerClanData()->settings->req_level_invite);
        } else {
            inviteMenuItem->lockButton(InviteReasonExtentions::getToolTipKey(reason));
        }
        contextClickable = true;
        inviteMenuItem->object()->setActive(true);
        setContextVisible(true);
        return;
    }
    // A reused row may have offered the menu to its last player, so everything is switched off
    // again.
    contextClickable = false;
    if (inviteMenuItem) {
        inviteMenuItem->object()->setActive(false);
    }
    setContextVisible(false);
}

void PlayerListView::initElement(const Ref<PlayerSearchElement>& row) {
    row->SetEnvironment(bind(this, &PlayerListView::activateContext),
                        bind(this, &PlayerListView::deactivateLastContext), _playerState->id());
    row->onInviteClick += bind(this, [this](const std::string& userId) {
        onInvitePlayerClick(userId);
        // The submenu closes once the listeners have received the invitation.
        deactivateLastContext();
    });
}

void PlayerListView::activateContext(const std::string& userId) {
    // Compared before the close below, which clears the stored id. With A open, a tap on B closes
    // A and stores B; a second tap on B closes it and stores nothing.
    const bool same = _lastActiveElement == userId;
    if (!_lastActiveElement.empty()) {
        deactivateLastContext();
    }
    if (!same) {
        _lastActiveElement = userId;
    }
}

void PlayerListView::deactivateLastContext() {
    for (const Ref<Component>& each : _items) {
        const Ref<PlayerSearchElement> row = each.as<PlayerSearchElement>();
        if (row && !_lastActiveElement.empty() && row->userId() == _lastActiveElement) {
            // Cleared before closeSubMenu(), so a call that came back here during the close would
            // find no open row.
            _lastActiveElement.clear();
            row->closeSubMenu();
            return;
        }
    }
}

void PlayerListView::onUpdate() {
    ClanListView::onUpdate();
    deactivateLastContext();
}

} // namespace tw
