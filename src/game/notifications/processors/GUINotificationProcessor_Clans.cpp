/*
 * Turns changes of the clan's state into badges and toasts. Invites are followed from construction
 * on, while the other paths wait until the clan model has its data. Badge handlers run after a
 * change and work out their ids from the state. Many toast handlers run before the change is
 * merged, so that they can tell new entries from known ones; wars and invites take a snapshot
 * before and compare after. Leaving or joining a clan removes the badges that no longer apply. A
 * scheduled task announces the end of the war cooldown.
 */
#include "game/notifications/processors/GUINotificationProcessor_Clans.h"

#include "base/DateTime.h"
#include "game/clan/ClanGOHelper.h"
#include "game/clan/ClanRows.h"
#include "game/clan/IClanModel.h"
#include "game/clan/events/ClanEventTemplate.h"
#include "game/clan/events/ClanEventWrapper.h"
#include "game/clan/log/IClanLogModel.h"
#include "game/clan/war/ILeagueModel.h"
#include "game/core/json/MergeObject.h"
#include "game/core/scheduling/IScheduler.h"
#include "game/data/clan/ClanRequestRecords.h"
#include "game/data/clan/GOClan.h"
#include "game/data/clan/GOClanInfo.h"
#include "game/data/clan/LeagueRecords.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/rewards/RecompenseHelper.h"
#include "game/server/IServerTime.h"

namespace tw {
namespace {

using enum NotificationType;
using ToastType = NotificationQueueItemData::Type;
using Ids = IGUINotificationAggregator::Ids;

constexpr char kStoreToastId[] = "store";
constexpr char kStashId[] = "stash";
constexpr char kWarToastId[] = "war";
constexpr char kWarCooldown[] = "war_attack";
constexpr char kOpenStatus[] = "open";
constexpr char kJoinType[] = "clan_join";
// The largest signed 32-bit number, as milliseconds about 24.8 days; it caps the delay given to
// the scheduler.
constexpr std::int64_t kLongestDelayMs = 2147483647;

/// The clan record, or none outside a clan.
Ptr<GOClan> clanOf(const GOPlayer& player) {
    // The record alone does not prove membership, as its id may be empty; only a record with an id
    // counts.
    return player.clan && !player.clan->id.empty() ? player.clan : nullptr;
}

ToastType warToast(const GOClanWar& war, const std::string& ownClan) {
    switch (war.status) {
    case ClanWarStatus::finish:
        return ToastType::ClanAttackFinished;
    case ClanWarStatus::battle:
        return ToastType::ClanAttackStarted;
    // Any status other than finish and battle is treated as preparation. The attacking clan is
    // told that its preparation has started, the other side that it is under attack.
    default:
        return war.attacker == ownClan ? ToastType::ClanPrepareStarted : ToastType::ClanUnderAttack;
    }
}

} // namespace

GUINotificationProcessor_Clans::GUINotificationProcessor_Clans(Ptr<IGUINotificationAggregator> aggregator,
                                                               Ptr<ILog> log, Ptr<IServer> server,
                                                               Ptr<IPlayerState> playerState, Ptr<IScheduler> scheduler,
                                                               Ptr<IServerTime> serverTime)
    : GUINotificationProcessor(std::move(aggregator), std::move(log), std::move(server)),
      _playerState(std::move(playerState)),
      _scheduler(std::move(scheduler)),
      _serverTime(std::move(serverTime)) {
    // Invites do not wait for the clan data, since they matter to a player who has no clan yet.
    followAndRun(ClanInvite, bindWeak(this, &GUINotificationProcessor_Clans::onClanInvitesChange));
    _clanModel->onClanGetDataComplete += bind(this, &GUINotificationProcessor_Clans::clanReceivedDataComplete);
    _clanModel->onPlayerClanUpdate += bind(this, &GUINotificationProcessor_Clans::playerClanUpdates);
    _clanModel->onClanDestroed += bind(this, &GUINotificationProcessor_Clans::playerClanUpdate);
    _clanModel->onClanMemebersUpdate += bind(this, &GUINotificationProcessor_Clans::playerClanUpdate);
    _logModel->onClanLogUpdate += bind(this, &GUINotificationProcessor_Clans::checkLeagueEndSeason);
    _leagueModel->onDivisionUpdate += bind(this, &GUINotificationProcessor_Clans::checkLeagueEndSeason);
}

void GUINotificationProcessor_Clans::Dispose() {
    GUINotificationProcessor::Dispose();
    // The model may no longer exist at this point, so safeInstance is tested before the
    // subscriptions are dropped.
    if (const Ptr<ILeagueModel>& league = _leagueModel.safeInstance()) {
        // This subscription exists only while a division answer is awaited, and disposal may fall
        // into that time.
        league->onClanInfoLeagueReceived.removeAll(this);
        league->onDivisionUpdate.removeAll(this);
    }
    if (const Ptr<IClanModel>& clans = _clanModel.safeInstance()) {
        clans->onClanGetDataComplete.removeAll(this);
        clans->onPlayerClanUpdate.removeAll(this);
        clans->onClanDestroed.removeAll(this);
        clans->onClanMemebersUpdate.removeAll(this);
    }
    if (const Ptr<IClanLogModel>& log = _logModel.safeInstance()) {
        log->onClanLogUpdate.removeAll(this);
    }
    // The task is bound to this processor and would otherwise still be due after its disposal.
    _scheduler->remove(_schedulerTaskClanAvalibleAttackNotification);
}

/// Once in the processor's life: from then on the clan's paths are followed.
void GUINotificationProcessor_Clans::clanReceivedDataComplete() {
    using Self = GUINotificationProcessor_Clans;
    // Must be removed, or the next load of clan data would register the trackers a second time and
    // each toast would come twice.
    _clanModel->onClanGetDataComplete.removeAll(this);
    stateChangeTrack(ClanRequest, bindWeak(this, &Self::onClanJoinRequest));
    // The handler stands in the place of the one that runs before the merge, with none after it.
    // The state then still lacks the new requests, and that is how they are recognised.
    stateChangeTrack(ClanRequest, bindWeak(this, &Self::onClanJoinRequestNotif), nullptr);
    onClanJoinRequest();
    stateChangeTrack(ClanStore, bindWeak(this, &Self::onClanStoreChange), nullptr);
    // Two handlers share this path: this one badges finished quests, the next one finished bosses.
    followAndRun(ClanEventFinished, bindWeak(this, &Self::onClanEventFinished));
    followAndRun(ClanEventFinished, bindWeak(this, &Self::onClanBossFinished));
    followAndRun(ClanEventStart, bindWeak(this, &Self::clanBossesOnStart));
    stateChangeTrack(ClanEventFinished, bindWeak(this, &Self::onClanEventFinishChangeNotif), nullptr);
    stateChangeTrack(ClanEventStart, bindWeak(this, &Self::onClanEventChangeNotif), nullptr);
    stateChangeTrack(ClanStash, bindWeak(this, &Self::onClanStashAvailable));
    // Only the badge is worked out once at the start, by the direct call below; the toast waits
    // for a real change.
    stateChangeTrack(ClanStash, bindWeak(this, &Self::onClanStashAvailableNotif));
    onClanStashAvailable();
    // The two belong together: the first notes the status of each war, the second compares the
    // merged state with those notes.
    stateChangeTrack(ClanWar, bindWeak(this, &Self::onClanWarsBefore), bindWeak(this, &Self::onClanWarsAfter));
    stateChangeTrack(ClanInvite, bindWeak(this, &Self::onClanInvitesChangeBefore),
                     bindWeak(this, &Self::onClanInvitesChangeAfter));
    stateChangeTrack(ClanJoinRequestHistory, bindWeak(this, &Self::onClanRequestAccepted), nullptr);
    checkLeagueEndSeason();
    reScheduleCooldownNotification();
}

// Drops the event's argument, because the update reads membership from the state.
void GUINotificationProcessor_Clans::playerClanUpdates(const Ptr<GOClan>&) {
    playerClanUpdate();
}

void GUINotificationProcessor_Clans::playerClanUpdate() {
    if (!ClanGOHelper::isPlayerInClan()) {
        // Outside a clan its badges go, but invites stay, as they can still be accepted. The
        // longer names are needed where the class has a path constant of the same name.
        for (const NotificationType type :
             {ClanBossFinished, ClanBossStart, ClanEvent, ClanJoin, ClanShop, NotificationType::ClanStash,
              NotificationType::ClanWar, ClanLeagueEndSeason}) {
            _guiNotificationAggregator->removeNotifications(type);
        }
        return;
    }
    // Inside a clan the reverse holds: invites lose their badge, and join requests keep theirs
    // only for a member who may answer them.
    _guiNotificationAggregator->removeNotifications(NotificationType::ClanInvite);
    if (!ClanGOHelper::PlayerRights::canApplyRequest()) {
        _guiNotificationAggregator->removeNotifications(ClanJoin);
    }
}

void GUINotificationProcessor_Clans::onClanInvitesChange() {
    const Ptr<GOClan>& clan = _playerState->state()->clan;
    // Without a clan record the list is empty, so no invite remains badged.
    _guiNotificationAggregator->notificationsForType(NotificationType::ClanInvite, clan ? clan->invites.keys() : Ids());
}

void GUINotificationProcessor_Clans::onClanJoinRequest() {
    // Leaves the badge as it is; playerClanUpdate removes it when the player is out of the clan or
    // may not answer requests.
    if (!ClanGOHelper::isPlayerInClan() || !ClanGOHelper::PlayerRights::canApplyRequest()) {
        return;
    }
    Ids open;
    for (const auto& [id, request] : _playerState->state()->clan->requests) {
        if (request && request->type == RequestType::clan_join && request->status == RequestStatus::open) {
            open.push_back(id);
        }
    }
    _guiNotificationAggregator->notificationsForType(ClanJoin, open);
}

void GUINotificationProcessor_Clans::onClanJoinRequestNotif(const std::string&, const Json& change) {
    if (!ClanGOHelper::isPlayerInClan() || !ClanGOHelper::PlayerRights::canApplyRequest()) {
        return;
    }
    const Ptr<GOClan>& clan = _playerState->state()->clan;
    for (const auto& [key, request] : change.members()) {
        // Three kinds of entry are passed over: a request the state already knows, an entry that
        // is no object and so carries no request, and a request whose status is not open.
        if (clan->requests.contains(key) || !request.isObject() || request["status"].stringOr("") != kOpenStatus) {
            continue;
        }
        // The type may be missing, and the entry then counts as a join request; only a different
        // type, if given, rules it out.
        if (request.contains("type") && request["type"].stringOr("") != kJoinType) {
            continue;
        }
        toast(ToastType::ClanJoinRequest, std::string(key));
    }
}

/// A new period of the shop: the badge names the one that ends.
void GUINotificationProcessor_Clans::onClanStoreChange(const std::string&, const Json& change) {
    const Ptr<GOClan>& clan = _playerState->state()->clan;
    // A change without a start time concerns something else in the shop, not a new period.
    if (!change.isObject() || !clan || !clan->store || !change.contains("started_at")) {
        return;
    }
    const std::string started = change["started_at"].toString();
    const std::string before = clan->store->started_at;
    // The start may be sent as a string or as another value, so both its printed form and its
    // plain string must differ from the stored one. With "100" stored, neither the number 100 nor
    // the string "100" counts as a new period.
    if (started != before && change["started_at"].stringOr(started) != before) {
        _guiNotificationAggregator->notificationsForType(ClanShop, {before});
        toast(ToastType::ClanStoreRefresh, kStoreToastId);
    }
}

Ptr<ClanEventTemplate> GUINotificationProcessor_Clans::templateOf(const std::string& ident) {
    // An empty ident is not looked up. Callers take a null template to mean that the entry is to
    // be skipped.
    return ident.empty() ? nullptr : _clanEventLibrary->itemById(ident);
}

// A boss whose template names no region lies in no opened region, so it counts in neither boss badge.
bool GUINotificationProcessor_Clans::inOpenedRegion(const ClanEventTemplate& event) const {
    return GOPlayerExtension::regionOpened(_playerState->state()->regions, event.region);
}

void GUINotificationProcessor_Clans::onClanEventFinished() {
    const Ptr<GOClan>& clan = _playerState->state()->clan;
    Ids finished;
    // Without a clan an empty map takes the place of the events, so the loop does nothing and the
    // call below passes an empty list.
    for (const auto& [id, event] : clan ? clan->events_finished : StringMap<Ptr<GOClanEvent>>()) {
        const Ptr<ClanEventTemplate> found = event ? templateOf(event->ident) : nullptr;
        if (found && found->type == ClanEventType::quest) {
            // The badge is keyed by the event's ident, not by its key in the map.
            finished.push_back(event->ident);
        }
    }
    _guiNotificationAggregator->notificationsForType(ClanEvent, finished);
}

void GUINotificationProcessor_Clans::onClanBossFinished() {
    const Ptr<GOClan>& clan = _playerState->state()->clan;
    Ids finished;
    for (const auto& [id, event] : clan ? clan->events_finished : StringMap<Ptr<GOClanEvent>>()) {
        const Ptr<ClanEventTemplate> found = event ? templateOf(event->ident) : nullptr;
        if (found && found->type == ClanEventType::boss && inOpenedRegion(*found)) {
            finished.push_back(event->ident);
        }
    }
    _guiNotificationAggregator->notificationsForType(ClanBossFinished, finished);
}

// One pass over the catalogue both picks the running bosses and keeps those of opened regions: the order is the
// catalogue's either way.
void GUINotificationProcessor_Clans::clanBossesOnStart() {
    // Walks the catalogue and not the clan's events; the wrapper made for each ident says whether
    // that boss is activated.
    Ids running;
    for (const std::string& ident : _clanEventLibrary->keys()) {
        const Ptr<ClanEventTemplate> found = templateOf(ident);
        if (found && found->type == ClanEventType::boss && inOpenedRegion(*found) &&
            make<ClanEventWrapper>(ident)->state() == ClanEventWrapper::ClanEventState::activated) {
            running.push_back(ident);
        }
    }
    _guiNotificationAggregator->notificationsForType(ClanBossStart, running);
}

/// A missing map announces every entry: the first finished event of a clan is news.
void GUINotificationProcessor_Clans::onClanEventFinishChangeNotif(const std::string&, const Json& change) {
    const Ptr<GOClan>& clan = _playerState->state()->clan;
    for (const auto& [key, entry] : change.members()) {
        // A key of the change may carry a merge command, so it is reduced to the field name before
        // the lookup. The merge has not happened yet, so a key found here is an event already
        // known.
        if (clan && clan->events_finished.contains(MergeObject::getFieldName(key))) {
            continue;
        }
        // A missing ident becomes empty, gets no template and therefore no toast.
        const std::string ident = entry["ident"].stringOr("");
        const Ptr<ClanEventTemplate> found = templateOf(ident);
        if (found) {
            toast(found->type == ClanEventType::boss ? ToastType::ClanBossFinished : ToastType::ClanEventFinished,
                  ident);
        }
    }
}

/// The first event of a clan without events is not announced.
void GUINotificationProcessor_Clans::onClanEventChangeNotif(const std::string&, const Json& change) {
    const Ptr<GOClan>& clan = _playerState->state()->clan;
    if (!clan || clan->events.empty()) {
        return;
    }
    for (const auto& [key, entry] : change.members()) {
        // As with finished events, the state is still the old one, so only keys it does not hold
        // are new.
        if (clan->events.contains(MergeObject::getFieldName(key))) {
            continue;
        }
        const std::string ident = entry["ident"].stringOr("");
        const Ptr<ClanEventTemplate> found = templateOf(ident);
        // A member who may start bosses gets no toast about one; it goes to the others.
        if (found && found->type == ClanEventType::boss && !ClanGOHelper::PlayerRights::canStartBoss()) {
            toast(ToastType::ClanBossStarted, ident);
        }
    }
}

void GUINotificationProcessor_Clans::onClanStashAvailable() {
    const Ptr<GOClan>& clan = _playerState->state()->clan;
    // The stash counts as available when its salary exists and is not empty. Each link is tested,
    // since a clan may have no stash and a stash no salary.
    if (clan && clan->stash && clan->stash->salary && !clan->stash->salary->isListEmpty) {
        _guiNotificationAggregator->notificationsForType(NotificationType::ClanStash, {kStashId});
    }
}

// The same condition as the badge, kept apart so that the call at the start raises no toast.
void GUINotificationProcessor_Clans::onClanStashAvailableNotif() {
    const Ptr<GOClan>& clan = _playerState->state()->clan;
    if (clan && clan->stash && clan->stash->salary && !clan->stash->salary->isListEmpty) {
        toast(ToastType::ClanStashAvailable, kStashId);
    }
}

void GUINotificationProcessor_Clans::onClanWarsBefore() {
    _clanWarStatusInited = true;
    // Emptied first, so that wars from an earlier change are not compared again.
    _clanWarStatusBeforeValues.clear();
    if (const Ptr<GOClan>& clan = _playerState->state()->clan) {
        for (const auto& [id, war] : clan->wars) {
            // A war without a record is noted as having no status, which differs from every real
            // status; if it gains a record, it is announced.
            _clanWarStatusBeforeValues.set(id, war ? std::optional(war->status) : std::nullopt);
        }
    }
}

void GUINotificationProcessor_Clans::onClanWarsAfter() {
    // If no snapshot has been taken yet, there is nothing to compare with and every war would look
    // new; such a call only sets the flag.
    if (!std::exchange(_clanWarStatusInited, true)) {
        return;
    }
    if (const Ptr<GOClan>& clan = _playerState->state()->clan) {
        for (const auto& [id, war] : clan->wars) {
            const std::optional<ClanWarStatus>* before = _clanWarStatusBeforeValues.find(id);
            // A null pointer means the war was not there before. If one war goes from battle to
            // finish, it gives ClanAttackFinished; if another appears in preparation with a
            // foreign attacker, it gives ClanUnderAttack; a war whose status stays the same gives
            // nothing.
            if (!war || (before && *before == war->status)) {
                continue;
            }
            toast(warToast(*war, clan->id), kWarToastId);
        }
    }
    badgeWarsInBattle();
    // The cooldown may have changed along with the wars, so it is asked for again.
    reScheduleCooldownNotification();
}

/// A war whose fleets are at sea draws the eye to the sea scene until the player has been there; the scene marks it
/// seen, and a war that has left the battle takes its badge along.
void GUINotificationProcessor_Clans::badgeWarsInBattle() {
    Ids atSea;
    if (const Ptr<GOClan>& clan = _playerState->state()->clan) {
        for (const auto& [id, war] : clan->wars) {
            if (war && war->status == ClanWarStatus::battle) {
                atSea.push_back(id);
            }
        }
    }
    // The same list serves as current and as fresh: wars already seen are not badged again, and
    // ids missing from it are forgotten.
    badgeWhileCurrent(NotificationType::ClanWar, atSea, atSea);
}

void GUINotificationProcessor_Clans::onClanInvitesChangeBefore(const std::string&, const Json& change) {
    // Cleared even when the change is null or there is no record, so that no older snapshot is
    // left for the comparison.
    _invitesPrev.clear();
    const Ptr<GOClan>& clan = _playerState->state()->clan;
    if (!change.isNull() && clan) {
        _invitesPrev = clan->invites.keys();
    }
}

void GUINotificationProcessor_Clans::onClanInvitesChangeAfter(const std::string&, const Json& change) {
    const Ptr<GOClan>& clan = _playerState->state()->clan;
    if (change.isNull() || !clan) {
        return;
    }
    for (const std::string& id : clan->invites.keys()) {
        // With a and b noted before and a, b and c present now, only c is announced. If there was
        // no clan record before, the snapshot is empty and each invite counts as new.
        if (!_invitesPrev.contains(id)) {
            toast(ToastType::ClanInviteReceive, id);
        }
    }
}

void GUINotificationProcessor_Clans::checkLeagueEndSeason() {
    const LeagueStash last = _leagueModel->getLastLeagueStash();
    // Places count from 1, and a lower value raises no badge. The place itself is the id, so third
    // place gives "3".
    if (last.place >= 1) {
        _guiNotificationAggregator->notificationsForType(ClanLeagueEndSeason, {std::to_string(last.place)});
    }
}

void GUINotificationProcessor_Clans::onClanRequestAccepted() {
    const Ptr<GOClan> clan = clanOf(*_playerState->state());
    // Announced only to a player who is in a clan and whose history holds that same clan's id.
    if (clan && clan->join_request_history.contains(clan->id)) {
        toast(ToastType::ClanRequestAccepted, clan->id);
    }
}

/// The toast that the clan may go to war again waits for the end of the clan's cooldown in its division.
void GUINotificationProcessor_Clans::reScheduleCooldownNotification() {
    if (!ClanGOHelper::PlayerRights::canStartWar()) {
        return;
    }
    // The earlier task and any waiting subscription are dropped first, so that repeated calls
    // leave one task and one listener at most.
    _scheduler->remove(std::exchange(_schedulerTaskClanAvalibleAttackNotification, nullptr));
    _leagueModel->onClanInfoLeagueReceived.removeAll(this);
    // Subscribed before the request is sent, so that an answer arriving at once is not missed.
    _leagueModel->onClanInfoLeagueReceived += bind(this, &GUINotificationProcessor_Clans::onClanInfoLeagueReceived);
    _leagueModel->getDivisionInfo();
}

void GUINotificationProcessor_Clans::onClanInfoLeagueReceived(const List<Ptr<GOClanMeta>>& clans) {
    // One answer is enough. Without this, each later division answer, whoever asked for it, would
    // schedule another task.
    _leagueModel->onClanInfoLeagueReceived.removeAll(this);
    const Ptr<GOClan> own = clanOf(*_playerState->state());
    if (!own) {
        return;
    }
    // The answer lists the clans of the division, so the own one is sought by its id; entries
    // without clan info are passed over, and a negative index means it is not among them.
    const int index = clans.findIndex(
        [&](const Ptr<GOClanMeta>& meta) { return meta && meta->clanInfo && meta->clanInfo->id == own->id; });
    if (index < 0) {
        return;
    }
    const Ptr<CooldownData> cooldown = clans[index]->cooldowns.get(kWarCooldown);
    // Without a running cooldown there is no end to wait for, and no toast is planned.
    if (!cooldown || cooldown->expired_at <= 0) {
        return;
    }
    // Measured by the server's clock, not the device's. An expiry 60 seconds ahead gives a delay
    // of 60000 milliseconds; one already past gives zero or less and schedules nothing.
    const TimeSpan delay = DateTime::fromUnixSeconds(cooldown->expired_at) - _serverTime->now();
    if (delay <= TimeSpan()) {
        return;
    }
    _schedulerTaskClanAvalibleAttackNotification =
        _scheduler->schedule(std::min(delay.wholeMilliseconds(), kLongestDelayMs),
                             bind(this, &GUINotificationProcessor_Clans::onClanAttackAvailable));
}

// Run by the scheduler when the delay is over. It shares its toast id with the toasts about the
// course of a war.
void GUINotificationProcessor_Clans::onClanAttackAvailable() {
    toast(ToastType::ClanAttackAvailable, kWarToastId);
}

} // namespace tw
