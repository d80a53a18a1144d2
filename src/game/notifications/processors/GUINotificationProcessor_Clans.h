/*
 * Declares the processor that turns clan changes into notifications. Some handlers receive the
 * command and the change as Json, while others take no arguments and must get what they need from
 * the models or the fields. Methods paired as before and after look at the two sides of one
 * change, and the value fields at the end of the class can carry what was remembered from one call
 * to the next.
 */
#pragma once

#include "base/OrderedMap.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/clan/GOClanWar.h"
#include "game/notifications/processors/GUINotificationProcessor.h"

namespace tw {

class IClanLogModel;
class IClanModel;
class ILeagueModel;
class IPlayerState;
class IScheduler;
class ISchedulerTask;
class IServerTime;
struct ClanEventTemplate;
struct GOClan;
struct GOClanMeta;
template <class T>
class ISimpleLibrary;

/// Everything about the player's clan: invitations, join requests, the shop, quests and bosses, the stash, wars and
/// the league. Most of it waits for the first clan data, so that nothing stale is announced at the start.
class GUINotificationProcessor_Clans final : public GUINotificationProcessor {
public:
    // Dotted paths into the state, in the form that the hero task processor hands to
    // stateChangeTrack. Note that "clan.events" is also the beginning of "clan.events_finished",
    // so comparing these by plain prefix would mix the two up.
    static constexpr char ClanInvite[] = "clan.invites";
    static constexpr char ClanRequest[] = "clan.requests";
    static constexpr char ClanStore[] = "clan.store";
    static constexpr char ClanEventFinished[] = "clan.events_finished";
    static constexpr char ClanEventStart[] = "clan.events";
    static constexpr char ClanStash[] = "clan.stash";
    static constexpr char ClanWar[] = "clan.wars";
    static constexpr char ClanJoinRequestHistory[] = "clan.join_request_history";

    GUINotificationProcessor_Clans(Ptr<IGUINotificationAggregator> aggregator, Ptr<ILog> log, Ptr<IServer> server,
                                   Ptr<IPlayerState> playerState, Ptr<IScheduler> scheduler,
                                   Ptr<IServerTime> serverTime);

    void Dispose() override;

private:
    void clanReceivedDataComplete();
    /// The clan that the event passes changes nothing: the rule reads the document.
    void playerClanUpdates(const Ptr<GOClan>& clan);
    void playerClanUpdate();

    void onClanInvitesChange();
    void onClanJoinRequest();
    void onClanJoinRequestNotif(const std::string& command, const Json& change);
    void onClanStoreChange(const std::string& command, const Json& change);
    void onClanEventFinished();
    void onClanBossFinished();
    void clanBossesOnStart();
    void onClanEventFinishChangeNotif(const std::string& command, const Json& change);
    void onClanEventChangeNotif(const std::string& command, const Json& change);
    void onClanStashAvailable();
    void onClanStashAvailableNotif();
    void onClanWarsBefore();
    void onClanWarsAfter();
    void badgeWarsInBattle();
    // The pair brackets one change of the invites: what was there has to be noted in the first
    // call, because by the second the document already holds the new list.
    void onClanInvitesChangeBefore(const std::string& command, const Json& change);
    void onClanInvitesChangeAfter(const std::string& command, const Json& change);
    void checkLeagueEndSeason();
    void onClanRequestAccepted();
    void reScheduleCooldownNotification();
    void onClanInfoLeagueReceived(const List<Ptr<GOClanMeta>>& clans);
    void onClanAttackAvailable();

    // The result is a pointer while inOpenedRegion takes a reference, so a null has to be ruled
    // out between the two calls.
    Ptr<ClanEventTemplate> templateOf(const std::string& ident);
    bool inOpenedRegion(const ClanEventTemplate& event) const;

    Ptr<IPlayerState> _playerState;
    Ptr<IScheduler> _scheduler;
    Ptr<IServerTime> _serverTime;
    // These four are not constructor parameters, unlike the three members above, so building the
    // processor does not require them to be passed in.
    LazyInjection<IClanModel> _clanModel;
    LazyInjection<IClanLogModel> _logModel;
    LazyInjection<ILeagueModel> _leagueModel;
    LazyInjection<ISimpleLibrary<ClanEventTemplate>> _clanEventLibrary;

    Ptr<ISchedulerTask> _schedulerTaskClanAvalibleAttackNotification;
    // The optional lets a key be present with no status, which is different from the key being
    // absent.
    StringMap<std::optional<ClanWarStatus>> _clanWarStatusBeforeValues;
    // Holds its own strings, so the earlier ids remain readable after the document changes.
    List<std::string> _invitesPrev;
    // An empty status map cannot tell "not read yet" from "no wars"; a separate flag can.
    bool _clanWarStatusInited = false;
};

} // namespace tw
