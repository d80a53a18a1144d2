// Requests of clans, their wars, events, stash and ladders.
#pragma once

#include "game/server/requests/SMBase.h"

namespace tw {

// Declared without its values so that this header need not include the clan enums. Such a
// declaration fixes the underlying type to int, and the full definition must agree with it.
enum class ClanType;

// The settings of a clan in the form the wire wants. Filled once from the form's raw values, or by
// hand after default construction, then passed to SMClanCreate or SMClanEdit, which read it
// without changing it.
struct ClanCreateParams {
    // Leaves the strings empty, the type included, and both minimums at 0, so the caller has to
    // fill in what it needs before building a request.
    ClanCreateParams() = default;
    /// An empty number counts as 0; any other text that is not a decimal integer throws.
    ClanCreateParams(std::string clanName, ClanType clanType, std::string clanAvatar, std::string clanRegion,
                     const std::string& minRating, const std::string& minPower);

    std::string name;
    // The name of the ClanType value as text, not the enum itself, because it is put into the JSON
    // as it stands.
    std::string type;
    std::string avatar;
    std::string region;
    // Starts at 0, the same value an empty form field gives in the other constructor.
    int min_rating = 0;
    int min_power = 0;
};

struct SMClanCreate : SMBase {
    // Static and constexpr, so it exists before any object does and can be passed to the base
    // constructor. Since C++17 such a member is implicitly inline and needs no separate definition
    // in the .cpp. The other requests follow the same pattern.
    static constexpr char CommandName[] = "clan_create";
    explicit SMClanCreate(const ClanCreateParams& params);
};

// Takes no settings: they travel later with SMClanCreate, under a command of its own.
struct SMClanCreatePrepare : SMBase {
    static constexpr char CommandName[] = "clan_create_prepare";
    SMClanCreatePrepare();
};

// Carries the whole set of settings, not the difference. A caller who wants to change just the
// region must fill in the other five fields with their current values, or the defaults, empty text
// and 0, go out in their place.
struct SMClanEdit : SMBase {
    static constexpr char CommandName[] = "clan_edit_settings";
    explicit SMClanEdit(const ClanCreateParams& params);
};

struct SMClanNameChange : SMBase {
    static constexpr char CommandName[] = "clan_change_clan_name";
    explicit SMClanNameChange(const std::string& newName);
};

// Has the same clan_id argument as the two invite answers below, so the command name alone
// separates joining from accepting an invite.
struct SMClanJoin : SMBase {
    static constexpr char CommandName[] = "clan_join";
    explicit SMClanJoin(const std::string& clanId);
};

struct SMClanLeave : SMBase {
    static constexpr char CommandName[] = "clan_leave";
    SMClanLeave();
};

struct SMClanKick : SMBase {
    static constexpr char CommandName[] = "clan_kick";
    explicit SMClanKick(const std::string& targetId);
};

// Kick, change of leader, promotion and reduction share one shape, a single target_id. The command
// decides the effect, so a wrong type at the call compiles and acts on the same member in another
// way.
struct SMClanChangeLead : SMBase {
    static constexpr char CommandName[] = "clan_change_leader";
    explicit SMClanChangeLead(const std::string& targetId);
};

// Names no rank: the request tells who is to move, not the rank to reach.
struct SMClanPromote : SMBase {
    static constexpr char CommandName[] = "clan_promote";
    explicit SMClanPromote(const std::string& targetId);
};

struct SMClanReduce : SMBase {
    static constexpr char CommandName[] = "clan_reduce";
    explicit SMClanReduce(const std::string& targetId);
};

struct SMClanDestroy : SMBase {
    static constexpr char CommandName[] = "clan_destroy";
    SMClanDestroy();
};

struct SMGetClanBoard : SMBase {
    static constexpr char CommandName[] = "clan_get_board";
    SMGetClanBoard();
};

struct SMGetClanCandidates : SMBase {
    static constexpr char CommandName[] = "clan_get_candidates";
    SMGetClanCandidates();
};

struct SMClanInviteUser : SMBase {
    static constexpr char CommandName[] = "clan_invite";
    explicit SMClanInviteUser(const std::string& targetId);
};

// An invite is answered by the id of the clan, whereas a request to join is answered by the id of
// the request. Both are strings, so the compiler will not notice a mix-up.
struct SMClanApplyInvite : SMBase {
    static constexpr char CommandName[] = "clan_invite_apply";
    explicit SMClanApplyInvite(const std::string& clanId);
};

struct SMClanRejectInvite : SMBase {
    static constexpr char CommandName[] = "clan_invite_reject";
    explicit SMClanRejectInvite(const std::string& clanId);
};

// Needs the id of the request itself, not that of the user or the clan.
struct SMClanApplyRequest : SMBase {
    static constexpr char CommandName[] = "clan_apply_request";
    explicit SMClanApplyRequest(const std::string& requestId);
};

struct SMClanRejectRequest : SMBase {
    static constexpr char CommandName[] = "clan_reject_request";
    explicit SMClanRejectRequest(const std::string& requestId);
};

struct SMClanEventActivate : SMBase {
    static constexpr char CommandName[] = "clan_event_activate";
    explicit SMClanEventActivate(const std::string& eventIdent);
};

struct SMClanEventClaimReward : SMBase {
    static constexpr char CommandName[] = "clan_event_claim_rewards";
    explicit SMClanEventClaimReward(const std::string& eventIdent);
};

// The time is forwarded unchanged as an int, so the caller must already have it in the unit the
// server expects.
struct SMClanInitWar : SMBase {
    static constexpr char CommandName[] = "clan_init_war";
    SMClanInitWar(const std::string& clanId, int time);
};

// Identifies the battle alone; no clan id goes with it.
struct SMClanWarCancelBattle : SMBase {
    static constexpr char CommandName[] = "clan_war_cancel_battle";
    explicit SMClanWarCancelBattle(const std::string& battleId);
};

/// Throws when the product id is not a decimal integer.
struct SMClanStoreBuy : SMBase {
    static constexpr char CommandName[] = "clan_store_buy";
    explicit SMClanStoreBuy(const std::string& productId);
};

struct SMClaimStash : SMBase {
    static constexpr char CommandName[] = "clan_stash_claim_salary";
    SMClaimStash();
};

struct SMEditStashSetting : SMBase {
    static constexpr char CommandName[] = "clan_stash_edit_settings";
    SMEditStashSetting(float clanLeader, float clanFirstAssistant, float clanOfficer, float clanMember);
};

struct SMInitRequest : SMBase {
    static constexpr char CommandName[] = "clan_init_hero_request";
    explicit SMInitRequest(const std::string& heroId);
};

// Refers to a hero request by its id and gives a count. The hero is not named here, as it was
// given in SMInitRequest.
struct SMDonateHero : SMBase {
    static constexpr char CommandName[] = "clan_donate_hero";
    SMDonateHero(const std::string& requestId, int count);
};

namespace clan {
// Sits in its own namespace, so code in tw has to write clan::SMLoadUserInfo. The base is SMBase,
// unlike that of SMLoadClanInfo.
struct SMLoadUserInfo : SMBase {
    static constexpr char CommandName[] = "load_user_info";
    explicit SMLoadUserInfo(const std::vector<std::string>& ids);
};
} // namespace clan

// Takes many clans in one request; SMGetClanProfile takes one, under the same clan_ids key but
// with another command.
struct SMLoadClanInfo : SMUserInfo {
    static constexpr char CommandName[] = "get_clan_data";
    explicit SMLoadClanInfo(const std::vector<std::string>& clanIds);
};

// An absent region or clan name is a value of its own, distinct from an empty string, which is why
// both are optionals.
struct SMClanSearch : SMUserInfo {
    static constexpr char CommandName[] = "clan_search";
    SMClanSearch(int rating, int size, const std::optional<std::string>& region, int page, int available,
                 const std::optional<std::string>& clanName);
};

/// Filters that are zero or empty are left out.
struct SMCPlayersSearch : SMUserInfo {
    static constexpr char CommandName[] = "users_info_search";
    SMCPlayersSearch(int page, int rating, int power, int isNotClanMember, const std::string& playerName);
};

struct SMGetClanProfile : SMUserInfo {
    static constexpr char CommandName[] = "clan_get_profile";
    explicit SMGetClanProfile(const std::string& clanId);
};

// Neither ladder takes a page or a filter; the command is what picks between this one and the
// daily one.
struct SMClanLadder : SMUserInfo {
    static constexpr char CommandName[] = "clan_ladder";
    SMClanLadder();
};

struct SMClanDailyLadder : SMUserInfo {
    static constexpr char CommandName[] = "clan_daily_ladder";
    SMClanDailyLadder();
};

} // namespace tw
