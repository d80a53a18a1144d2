/*
 * Follows the clan part of the player document and turns its changes into events and its records
 * into rows for the windows. The constructor ties document paths and server message names to
 * private handlers, which mostly pass a change on to the model's listeners. The load methods ask
 * the users or clans library for data and announce when it has come. The row builders then read
 * the document and the users cache afresh, so a window loads first and builds its rows after the
 * event.
 */
#include "game/clan/ClanModel.h"

#include "base/Text.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/ClanRows.h"
#include "game/clan/ClanUsers.h"
#include "game/clan/IClansLibrary.h"
#include "game/clan/catalogue/ClanImages.h"
#include "game/clan/catalogue/ClanSettings.h"
#include "game/core/events/GlobalEventsName.h"
#include "game/core/events/IEventDispatcher.h"
#include "game/core/json/MergeObject.h"
#include "game/core/json/ObjectUtils.h"
#include "game/core/lifecycle/IGameController.h"
#include "game/data/clan/GOClan.h"
#include "game/data/model/IPlayerState.h"
#include "game/server/requests/ClanRequests.h"

namespace tw {

using ClanGOHelper::playerClan;

namespace {

// Reaching the limit already counts as full: with a limit of 30, a clan of 30 is full and one of
// 29 is not.
bool isClanFull() {
    return playerClan()->members.count() >= ClanGOHelper::maxClanSize();
}

} // namespace

ClanModel::ClanModel(Ptr<ILog> log, Ptr<IServer> server, Ptr<IPlayerState> playerState,
                     Ptr<IEventDispatcher> eventDispatcher, Ptr<IUsersLibrary> usersLibrary,
                     Ptr<ILocalization> localization)
    : ServerModel(std::move(log), std::move(server), true),
      _playerState(std::move(playerState)),
      _eventDispatcher(std::move(eventDispatcher)),
      _usersLibrary(std::move(usersLibrary)),
      _localization(std::move(localization)) {
    handleMessage<&ClanModel::ClanPriceReceived>(SMClanCreatePrepare::CommandName);
    handleMessage<&ClanModel::clanCreated>(SMClanCreate::CommandName);
    handleMessage<&ClanModel::editClanName>(SMClanNameChange::CommandName);
    handleMessage<&ClanModel::mergeClanMeta>(SMClanSearch::CommandName);

    // Handlers that take a Json look into the change itself; the others only announce it, or read
    // the document again.
    handleUserState<&ClanModel::clanUpdate>("clan.info");
    handleUserState<&ClanModel::clanMemberUpdate>("clan.members");
    handleUserState<&ClanModel::clanRequestUpdate>("clan.requests");
    // Each handler is named after what it announces: "clan" carries the invite log, "clan_canditates" the candidates.
    handleUserState<&ClanModel::clanInvitesLogUpdate>("clan");
    handleUserState<&ClanModel::invitesFromClanUpdate>("clan.invites");
    handleUserState<&ClanModel::clanDataReceived>("clan_data");
    handleUserState<&ClanModel::clanCandidatesUpdate>("clan_canditates"); // the server's spelling
    handleUserState<&ClanModel::clanRequestLogUpdate>("clan.join_request_history");
    handleUserState<&ClanModel::clanUsersUpdate>("users_info");
}

// Hands out the catalogue's own list, not a copy, so the reference must not outlive the catalogue.
// The three getters below do the same.
const List<std::string>& ClanModel::clanCountries() {
    return _countries->countries;
}

const List<Ptr<ColourTemplate>>& ClanModel::clanImgColours() {
    return _images->clanImagesGO->colours;
}

const List<Ptr<ImageTemplate>>& ClanModel::clanEmblems() {
    return _images->clanImagesGO->emblems;
}

const List<Ptr<ImageTemplate>>& ClanModel::clanBackgrounds() {
    return _images->clanImagesGO->backgrounds;
}

// Runs for a clan left as well as for one joined or changed, so the event for the rest of the game
// carries whether the player is in a clan now.
void ClanModel::clanUpdate() {
    onPlayerClanUpdate(playerClan());
    _eventDispatcher->executeEventImmediately(GlobalEventsName::PersonStatusOnClanChange,
                                              ClanGOHelper::isPlayerInClan());
    // The player's own entry in the cache names the clan too.
    _usersLibrary->getUsers(false, true, {_playerState->id()});
}

// An empty change is taken as the end of the clan: the members' listeners are called first, then
// onClanDestroed. A successful clanDestroy raises that event from its answer too, so a listener
// must cope with hearing it from either path.
void ClanModel::clanMemberUpdate(const Json& diff) {
    onClanMemebersUpdate();
    if (diff.empty()) {
        onClanDestroed();
    }
}

void ClanModel::clanInvitesLogUpdate(const Json& diff) {
    // This handler is registered for the whole "clan" branch, so a change that brings no array of
    // invitations has to be dropped here.
    if (ObjectUtils::getDictionaryField(diff, "invites_log").isArray()) {
        onClanInvitesUpdate();
    }
}

void ClanModel::clanDataReceived() {
    // Set before the event, so that a listener that asks isDataReceived is told true.
    _isDataReceived = true;
    onClanGetDataComplete();
}

void ClanModel::clanRequestLogUpdate(const Json& diff) {
    // One call for each changed entry: a change with two keys announces two field names, an empty
    // one announces nothing.
    for (const std::string& key : diff.keys()) {
        onClanRequestLogUpdate(std::string(MergeObject::getFieldName(key)));
    }
}

void ClanModel::clanUsersUpdate(const Json& diff) {
    if (!diff.empty()) {
        onUsersInfoLoad();
        _eventDispatcher->executeEventImmediately(GlobalEventsName::UserProfileChange, diff);
    }
}

void ClanModel::loadUsers(const List<std::string>& ids) {
    // The callers may name a user twice, for example one with both a join request and an
    // invitation; each id is asked for once.
    List<std::string> distinct;
    ObjectUtils::combineListDistinct(distinct, ids);
    // The callback holds its own copy of the event instead of the model's pointer, so it does not
    // touch the model when the answer comes.
    _usersLibrary->getUsers([listeners = onUsersInfoLoad] { listeners(); }, false, true, distinct);
}

void ClanModel::loadClanMembers(const Members& members) {
    loadUsers(members.keys());
}

void ClanModel::loadRequestsInfo() {
    const Ptr<GOClan> clan = playerClan();
    // Both sources are loaded in one go because getMyClanRequests shows them in one list.
    List<std::string> ids = clan->requests.values().map([](const auto& request) { return request->userId(); });
    ids.append(clan->invites_log.map([](const auto& invitation) { return invitation->user_id; }));
    loadUsers(ids);
}

void ClanModel::loadCandidatesInfo() {
    loadUsers(playerClan()->candidates);
}

void ClanModel::getMyInvites() {
    const Ptr<GOClan> clan = playerClan();
    List<std::string> clanIds;
    for (const auto& [clanId, invitation] : clan->invites) {
        // Only invitations still open are worth a clan's details; the answered ones stay in the
        // document but are not asked for.
        if (invitation->status == RequestStatus::open) {
            clanIds.push_back(clanId);
        }
    }
    _clansLibrary->getClans([listeners = onClansInfoLoad] { listeners(); }, clanIds);
}

List<Ptr<GOClanMember>> ClanModel::getLoadClanMembers(const Members& members) const {
    List<Ptr<GOClanMember>> rows;
    for (const auto& [userId, memberInfo] : members) {
        // A member whose user is not cached gets no row, so the list can be shorter than the clan
        // until loadClanMembers has been answered.
        if (_usersLibrary->users->users_info.contains(userId)) {
            const auto row = make<GOClanMember>();
            row->user = cachedUser(*_usersLibrary, userId);
            row->memberInfo = memberInfo;
            rows.push_back(row);
        }
    }
    // Equal ratings go by name as a reader orders names, whatever their case or accents.
    rows.sort([](const Ptr<GOClanMember>& first, const Ptr<GOClanMember>& second) {
        const GOUserInfo& a = *first->user->data;
        const GOUserInfo& b = *second->user->data;
        // Higher ratings come first: 1200 stands before 900, and two members with 1200 are ordered
        // by name.
        return a.rating != b.rating ? a.rating > b.rating : text::collate(a.name, b.name) < 0;
    });
    return rows;
}

// Puts two kinds of record into one row type: the join requests of users, and the invitations that
// the clan has sent.
List<Ptr<GOClanRequest>> ClanModel::getMyClanRequests() {
    List<Ptr<GOClanRequest>> rows;
    const auto addRow = [&](const Ptr<GOClanRequestInfo>& request, const std::string& userId, bool isLock) {
        const auto row = make<GOClanRequest>();
        row->requestInfo = request;
        row->user = cachedUser(*_usersLibrary, userId);
        row->isLock = isLock;
        rows.push_back(row);
    };

    const Ptr<GOClan> clan = playerClan();
    for (const auto& [id, request] : clan->requests) {
        if (request->type == RequestType::clan_join) {
            // The id is only the key of the map, so it is written into the record for the row to
            // carry. The record is the document's own, not a copy.
            request->id = id;
            addRow(request, request->userId(), isClanFull());
        }
    }
    for (const Ptr<InviteLogInfo>& invitation : clan->invites_log) {
        // An invitation has no request record, so one is made for the row; its id is the invited
        // user's, not a request's.
        const auto request = make<GOClanRequestInfo>();
        request->id = invitation->user_id;
        // An open invitation becomes a candidate, which keeps it apart from an open join request
        // in the sort below; other statuses pass unchanged.
        request->status = invitation->status == RequestStatus::open ? RequestStatus::candidate : invitation->status;
        addRow(request, invitation->user_id, false);
    }
    // The order is that of the values in RequestStatus, so reordering that enum reorders the list.
    rows.sortBy([](const Ptr<GOClanRequest>& row) { return row->requestInfo->status; });
    return rows;
}

List<Ptr<GOClanCandidates>> ClanModel::getMyClanCandidates() const {
    return playerClan()->candidates.map([&](const std::string& userId) {
        const auto row = make<GOClanCandidates>();
        row->user = cachedUser(*_usersLibrary, userId);
        return row;
    });
}

// The first reason that fits wins, so the order of the checks matters: a user below the required
// level gets clanFull, not youngUser, while the clan has no room.
InviteReason ClanModel::getInviteReason(const std::string& userId) const {
    const Ptr<GOUserInfo> user = _usersLibrary->users->users_info.get(userId);
    // A clan record with an empty name counts as no clan, so such a user can still be invited.
    if (!user || (user->clan && !user->clan->name.empty())) {
        return InviteReason::none;
    }
    const Ptr<GOClan> clan = playerClan();
    if (clan->invites_log.any([&](const auto& invitation) { return invitation->user_id == userId; })) {
        return InviteReason::alreadyInvited;
    }
    if (isClanFull()) {
        return InviteReason::clanFull;
    }
    // An earlier join request counts like an invitation, but only once the clan has room; an entry
    // in the invitation log is told even when it is full.
    if (clan->join_request_history.contains(userId)) {
        return InviteReason::alreadyInvited;
    }
    // The required level itself is enough: with 10 required, level 9 is too young and level 10
    // passes.
    if (user->level < ClanGOHelper::playerClanData()->settings->req_level_invite) {
        return InviteReason::youngUser;
    }
    return ClanGOHelper::isClanInWar() ? InviteReason::clanInWar : InviteReason::canInvite;
}

std::string ClanModel::getUserCountry() {
    // Inside a clan its region is returned as it stands; only the player's own country is checked
    // against the catalogue below, with DefaultCountry for one not listed.
    if (const Ptr<GOInnerClanInfo> info = playerClan()->info; info && ClanGOHelper::isPlayerInClan()) {
        return info->region;
    }
    const std::string country = _gameController->userCountry();
    return clanCountries().contains(country) ? country : DefaultCountry;
}

} // namespace tw
