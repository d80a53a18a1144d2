/*
 * Builds the clan requests by passing a command name to the base and adding the parameters as
 * arguments. Actions inside a clan derive from SMBase, while searches, ladders and clan lookups
 * derive from SMUserInfo. Creating and editing a clan go another way: ClanCreateParams first turns
 * the raw form values into wire values, and describe then packs them into one object stored whole
 * under "args". Number texts are parsed during construction, so a bad one throws before a request
 * exists.
 */
#include "game/server/requests/ClanRequests.h"

#include "base/Fields.h"
#include "base/Text.h"
#include "game/data/clan/ClanEnums.h"

namespace tw {
namespace {

// Lets a form field left blank mean no minimum: "" gives 0 without reaching the parser, while
// "1500" is parsed to 1500.
int numberOrZero(const std::string& number) {
    return number.empty() ? 0 : text::parseInt(number);
}

// Shared by SMClanCreate and SMClanEdit so that both send the same six keys. A field added to
// ClanCreateParams reaches the server only when it is also listed here.
Json describe(const ClanCreateParams& params) {
    return Json::object({{"name", params.name},
                         {"type", params.type},
                         {"avatar", params.avatar},
                         {"region", params.region},
                         {"min_rating", params.min_rating},
                         {"min_power", params.min_power}});
}

} // namespace

// The strings are taken by value and moved into the members, so a caller passing a temporary pays
// for no extra copy. The enum is turned into its name here, which leaves describe with plain text
// and numbers.
ClanCreateParams::ClanCreateParams(std::string clanName, ClanType clanType, std::string clanAvatar,
                                   std::string clanRegion, const std::string& minRating, const std::string& minPower)
    : name(std::move(clanName)),
      type(enumName(clanType)),
      avatar(std::move(clanAvatar)),
      region(std::move(clanRegion)),
      min_rating(numberOrZero(minRating)),
      min_power(numberOrZero(minPower)) {}

SMClanCreate::SMClanCreate(const ClanCreateParams& params) : SMBase(CommandName) {
    set("args", describe(params));
}

SMClanCreatePrepare::SMClanCreatePrepare() : SMBase(CommandName) {}

SMClanEdit::SMClanEdit(const ClanCreateParams& params) : SMBase(CommandName) {
    set("args", describe(params));
}

// Sends just the new name, where SMClanEdit sends the name together with the other five settings.
SMClanNameChange::SMClanNameChange(const std::string& newName) : SMBase(CommandName) {
    setArg("new_name", newName);
}

SMClanJoin::SMClanJoin(const std::string& clanId) : SMBase(CommandName) {
    setArg("clan_id", clanId);
}

SMClanLeave::SMClanLeave() : SMBase(CommandName) {}

SMClanKick::SMClanKick(const std::string& targetId) : SMBase(CommandName) {
    setArg("target_id", targetId);
}

SMClanChangeLead::SMClanChangeLead(const std::string& targetId) : SMBase(CommandName) {
    setArg("target_id", targetId);
}

SMClanPromote::SMClanPromote(const std::string& targetId) : SMBase(CommandName) {
    setArg("target_id", targetId);
}

SMClanReduce::SMClanReduce(const std::string& targetId) : SMBase(CommandName) {
    setArg("target_id", targetId);
}

SMClanDestroy::SMClanDestroy() : SMBase(CommandName) {}

SMGetClanBoard::SMGetClanBoard() : SMBase(CommandName) {}

SMGetClanCandidates::SMGetClanCandidates() : SMBase(CommandName) {}

SMClanInviteUser::SMClanInviteUser(const std::string& targetId) : SMBase(CommandName) {
    setArg("target_id", targetId);
}

SMClanApplyInvite::SMClanApplyInvite(const std::string& clanId) : SMBase(CommandName) {
    setArg("clan_id", clanId);
}

SMClanRejectInvite::SMClanRejectInvite(const std::string& clanId) : SMBase(CommandName) {
    setArg("clan_id", clanId);
}

SMClanApplyRequest::SMClanApplyRequest(const std::string& requestId) : SMBase(CommandName) {
    setArg("request_id", requestId);
}

SMClanRejectRequest::SMClanRejectRequest(const std::string& requestId) : SMBase(CommandName) {
    setArg("request_id", requestId);
}

SMClanEventActivate::SMClanEventActivate(const std::string& eventIdent) : SMBase(CommandName) {
    setArg("event_ident", eventIdent);
}

SMClanEventClaimReward::SMClanEventClaimReward(const std::string& eventIdent) : SMBase(CommandName) {
    setArg("event_ident", eventIdent);
}

SMClanInitWar::SMClanInitWar(const std::string& clanId, int time) : SMBase(CommandName) {
    setArg("clan_id", clanId);
    setArg("time", time);
}

SMClanWarCancelBattle::SMClanWarCancelBattle(const std::string& battleId) : SMBase(CommandName) {
    setArg("battle_id", battleId);
}

// The id arrives as text but goes out as a number under product_idx: "12" becomes 12. Unlike the
// clan minimums, an empty text is not turned into 0 first.
SMClanStoreBuy::SMClanStoreBuy(const std::string& productId) : SMBase(CommandName) {
    setArg("product_idx", text::parseInt(productId));
}

SMClaimStash::SMClaimStash() : SMBase(CommandName) {}

// The four shares have the same type, so swapped arguments still compile. Keep the order leader,
// first assistant, officer, member at the call.
SMEditStashSetting::SMEditStashSetting(float clanLeader, float clanFirstAssistant, float clanOfficer, float clanMember)
    : SMBase(CommandName) {
    setArg("clan_leader", clanLeader);
    setArg("clan_first_assistant", clanFirstAssistant);
    setArg("clan_officer", clanOfficer);
    setArg("clan_member", clanMember);
}

SMInitRequest::SMInitRequest(const std::string& heroId) : SMBase(CommandName) {
    setArg("hero_id", heroId);
}

SMDonateHero::SMDonateHero(const std::string& requestId, int count) : SMBase(CommandName) {
    setArg("request_id", requestId);
    setArg("count", count);
}

clan::SMLoadUserInfo::SMLoadUserInfo(const std::vector<std::string>& ids) : SMBase(CommandName) {
    setArg("ids", Json::arrayOf(ids));
}

SMLoadClanInfo::SMLoadClanInfo(const std::vector<std::string>& clanIds) : SMUserInfo(CommandName) {
    setArg("clan_ids", Json::arrayOf(clanIds));
}

// Both optionals are handed to setArg as they are, with no default put in their place. Numbers are
// passed on even when 0, unlike in SMCPlayersSearch.
SMClanSearch::SMClanSearch(int rating, int size, const std::optional<std::string>& region, int page, int available,
                           const std::optional<std::string>& clanName)
    : SMUserInfo(CommandName) {
    setArg("rating", rating);
    setArg("size", size);
    setArg("region", region);
    setArg("page", page);
    setArg("available", available);
    setArg("clan_name", clanName);
}

// Called with page 0, rating 0, power 500, isNotClanMember 0 and an empty name, this sets just
// page and power. The page has no check because 0 is passed on like any other page.
SMCPlayersSearch::SMCPlayersSearch(int page, int rating, int power, int isNotClanMember, const std::string& playerName)
    : SMUserInfo(CommandName) {
    // The filters go only when set, 1 or more: the request's form is the wire's, where an absent filter is none, and
    // the search window's wish to send every filter, zeros included, gives way to it. The request tests hold this form.
    setArg("page", page);
    if (rating >= 1)
        setArg("rating", rating);
    if (power >= 1)
        setArg("power", power);
    // The flag is an int and goes out with the value given, so 1 is sent as 1, while 0 or a
    // negative number drops the filter.
    if (isNotClanMember >= 1)
        setArg("is_not_clan_member", isNotClanMember);
    if (!playerName.empty())
        setArg("name", playerName);
}

// The key takes a list, as in SMLoadClanInfo, so the single id is wrapped in an array: "42"
// becomes ["42"].
SMGetClanProfile::SMGetClanProfile(const std::string& clanId) : SMUserInfo(CommandName) {
    setArg("clan_ids", Json::array({Json(clanId)}));
}

SMClanLadder::SMClanLadder() : SMUserInfo(CommandName) {}

SMClanDailyLadder::SMClanDailyLadder() : SMUserInfo(CommandName) {}

} // namespace tw
