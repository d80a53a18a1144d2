/*
 * Shows the members of a clan and offers the rank changes and removals that the viewing player's
 * rights allow. Filling a row stores the member's id and rank, from which the visible buttons and
 * their labels are worked out; war then locks the buttons without hiding them. Clicks go from the
 * button to the row's event and on to the view's event, with the id and rank last stored.
 */
#include "game/clan/windows/members/MemberView.h"

#include "base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/ClanRows.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/data/profile/GOUserInfo.h"
#include "game/gui/controls/buttons/LockableButton.h"
#include "game/gui/controls/players/ProfileView.h"
#include "game/gui/core/localized/GUILocalized.h"

namespace tw {

TW_TABLE(MemberElement) {
    TW_OPTIONAL(reduceRank, promoteRank, _delete);
}

TW_FIELDS(MemberView, _row, isMyClan);

namespace {

using namespace ClanGOHelper;
using Rank = ClanMemberRank;

constexpr char InWar[] = "clan_in_war";

struct Offer {
    bool promote = false;
    bool reduce = false;
    bool remove = false;
};

/// What the viewing player may do to a member of this rank; the own row offers only to leave.
Offer offerFor(Rank rank, bool own) {
    if (own) {
        return {.remove = true};
    }
    const bool remove = PlayerRights::canRemoveAllButTheLeader();
    switch (rank) {
    case Rank::clan_member:
        // A right alone isn't enough to promote: with the officer places taken, promote is off
        // even for a player who may appoint officers, while remove keeps its own answer.
        return {.promote = PlayerRights::canPromoteToOfficer() && !isPlayerClanOfficerLimit(), .remove = remove};
    case Rank::clan_officer:
        return {.promote = PlayerRights::canPromoteToAssistant() && !isPlayerClanFirstAssistantLimit(),
                .reduce = PlayerRights::canReduceToMember(),
                .remove = remove};
    case Rank::clan_first_assistant:
        return {.promote = PlayerRights::canPromoteToLeader(),
                .reduce = PlayerRights::canReduceToOfficer(),
                .remove = remove};
    // The leader ends up here, so no one else is offered any action on that row.
    default:
        return {};
    }
}

} // namespace

// A destroyed row drops the handlers it owns, so its destruction has nothing to unwire.
void MemberElement::whenStarted() {
    ClanPersonElement::whenStarted();
    if (!context) {
        return;
    }
    // Wired once, yet right for each later member, because the id and rank are read at the click
    // and not captured here.
    promoteRank->onClick += bind(this, [this] { onChangeRankClick(id, _itemRank, true); });
    reduceRank->onClick += bind(this, [this] { onChangeRankClick(id, _itemRank, false); });
    _delete->onClick += bind(this, [this] { onDeleteMemberClick(id); });
}

void MemberElement::Init(const Ptr<GOClanMember>& member) {
    setData(member);
    recycle();
    bindRow();
    // The id and rank must be stored before updateContextVisible, which compares the id with the
    // player's own; a reused row would otherwise be judged as its former member.
    id = member->user->id;
    _itemRank = member->memberInfo->rank;
    setUserInfo(member->user);
    profileView->setRank(_itemRank);
    updateContextVisible(_itemRank);
    setCustomback();
    applyClanOwnership();
    if (!context) {
        return;
    }
    const Ptr<GOUserInfo>& info = member->user->data;
    // Missing user data or a missing clan counts as no war, which unlocks the buttons.
    const bool atWar = info && info->clan && info->clan->on_war;
    for (const Ref<LockableButton>& button : {promoteRank, reduceRank, _delete}) {
        if (atWar) {
            button->lockContextMenu(InWar);
        } else {
            button->unlockContextMenu();
        }
    }
}

void MemberElement::updateContextVisible(Rank rank) {
    if (!context || !isMyClan()) {
        setContextVisible(false);
        return;
    }
    const bool own = id == playerId;
    labelButtons(rank, own);
    const Offer offer = offerFor(rank, own);
    promoteRank->object()->setActive(offer.promote);
    reduceRank->object()->setActive(offer.reduce);
    _delete->object()->setActive(offer.remove);
    const bool any = offer.promote || offer.reduce || offer.remove;
    // A row with nothing to offer doesn't react as one that opens: a plain member seen by a player
    // without rights gives three false values.
    contextClickable = any;
    setContextVisible(any);
}

void MemberElement::labelButtons(Rank rank, bool own) {
    texts()->translate(own ? "leave" : "kick", _delete->label);
    // Names the rank one step above the present one: an officer's button reads "first_assistant",
    // a plain member's "officer".
    const char* promotion = rank == Rank::clan_first_assistant ? "leader"
                            : rank == Rank::clan_officer       ? "first_assistant"
                                                               : "officer";
    texts()->translate(promotion, promoteRank->label);
    // With the officer places full, the label for a first assistant reads "member" instead.
    const bool toOfficer = rank == Rank::clan_first_assistant && !isPlayerClanOfficerLimit();
    texts()->translate(toOfficer ? "officer" : "member", reduceRank->label);
}

void MemberView::prepare(const Ref<MemberElement>& row) {
    row->setIsMyClan(isMyClan);
    row->onChangeRankClick += bind(this, [this](const std::string& userId, ClanMemberRank rank, bool isUp) {
        onChangeRankClick(userId, rank, isUp);
        deactivateLastContext();
    });
    row->onDeleteMemberClick += bind(this, [this](const std::string& userId) {
        onDeleteMemberClick(userId);
        deactivateLastContext();
    });
}

} // namespace tw
