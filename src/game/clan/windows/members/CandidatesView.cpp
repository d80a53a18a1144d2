/*
 * Fills the rows of players who can be invited, and carries a click on invite from the row to the
 * view's event with the user's id.
 */
#include "game/clan/windows/members/CandidatesView.h"

#include "base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/ClanRows.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/gui/controls/buttons/LockableButton.h"

namespace tw {

TW_TABLE(CandidateElement) {
    TW_OPTIONAL(invite);
}

TW_FIELDS(CandidatesView, _row);

// A destroyed row drops the handlers it owns, so its destruction has nothing to unwire.
void CandidateElement::whenStarted() {
    ClanPersonElement::whenStarted();
    // The invite button is optional in the template, so it is touched only where the row has a
    // context.
    if (context) {
        invite->onClick += bind(this, [this] { onInviteClick(id); });
    }
}

void CandidateElement::Init(const Ptr<GOClanCandidates>& candidate) {
    setData(candidate);
    recycle();
    if (!candidate->user || !candidate->user->data) {
        return;
    }
    bindRow();
    id = candidate->user->id;
    setUserInfo(candidate->user);
    setCustomback();
    if (!context) {
        return;
    }
    const Ptr<GOClanInfo>& theirClan = candidate->user->data->clan;
    // War on either side locks the button: the viewing player's clan or the candidate's own. A
    // candidate without a clan is held back only by the former.
    if (ClanGOHelper::isClanInWar() || (theirClan && theirClan->on_war)) {
        invite->lockContextMenu("clan_in_war");
    } else {
        invite->unlockContextMenu();
    }
}

void CandidatesView::prepare(const Ref<CandidateElement>& row) {
    row->onInviteClick += bind(this, [this](const std::string& userId) {
        onInviteUser(userId);
        deactivateLastContext();
    });
}

} // namespace tw
