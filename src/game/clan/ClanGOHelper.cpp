/*
 * Answers questions about the player's clan: membership, ranks, limits, stash times, leagues and
 * rights. Nothing is cached here; the functions read the services at each call, so an answer
 * follows the current state. Membership questions rest on playerClan, whose empty id means no
 * clan, and the rights go from getPlayerRank through isAtLeast. Time helpers convert between the
 * server's local clock, used in its texts and the stash schedule, and plain unix seconds.
 */
#include "game/clan/ClanGOHelper.h"

#include "base/Text.h"
#include "game/clan/catalogue/ClanSettings.h"
#include "game/clan/war/ILeagueModel.h"
#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/data/DateTimeHelper.h"
#include "game/data/clan/GOClan.h"
#include "game/data/clan/GOClanWar.h"
#include "game/data/clan/LeagueRecords.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayer.h"
#include "game/data/users/IUsersLibrary.h"
#include "game/server/IServerTime.h"

namespace tw::ClanGOHelper {
namespace {

using Rank = ClanMemberRank;

// How many days ahead the payout is assumed to be when no scheduled time lies in the future.
constexpr int kDaysWithoutSchedule = 3;

// The offset is added to the unix time, so the result reads as the server's wall clock and must
// not be compared with plain unix time. With now at 1000 and an offset of 3600 it holds 4600.
DateTime serverLocalNow() {
    const Ptr<IServerTime> time = service<IServerTime>();
    return DateTime::fromUnixSeconds(time->now().unixSeconds() + time->serverOffset());
}

// Outside a clan no limit counts as reached, whatever its value.
bool hasReachedLimit(Rank rank, int limit) {
    return isPlayerInClan() && playerClanCount().get(rank) >= limit;
}

// Compares enum values, so the rights below depend on ClanMemberRank running from the lowest rank
// to the highest.
bool isAtLeast(Rank rank) {
    return PlayerRights::getPlayerRank() >= rank;
}

} // namespace

Ptr<ClanData> playerClanData() {
    return service<ClanSettings>()->clanData;
}

int maxClanSize() {
    return playerClanData()->settings->size;
}

// Gives a new empty clan instead of null, so callers may read its fields unchecked. Changes made
// to that empty clan are lost, since the next call makes another.
Ptr<GOClan> playerClan() {
    const Ptr<GOClan> clan = service<IPlayerState>()->state()->clan;
    return clan ? clan : make<GOClan>();
}

bool isPlayerInClan() {
    return !playerClan()->id.empty();
}

bool isPlayerInClanById(const std::string& clanId) {
    // The empty id is turned away first: a player without a clan has an empty id too, and the two
    // would match.
    return !clanId.empty() && playerClan()->id == clanId;
}

std::string playerClanName() {
    // A clan may be there while its info is still null; the name is then empty, as it is outside a
    // clan.
    const Ptr<GOInnerClanInfo> info = playerClan()->info;
    return isPlayerInClan() && info ? info->name : "";
}

bool isClanInWar() {
    // Any status other than finish counts as being in a war.
    return playerClan()->wars.values().any(
        [](const Ptr<GOClanWar>& war) { return war && war->status != ClanWarStatus::finish; });
}

bool isPlayerClanOfficerLimit() {
    return hasReachedLimit(Rank::clan_officer, playerClanData()->settings->officiers_limit);
}

bool isPlayerClanFirstAssistantLimit() {
    return hasReachedLimit(Rank::clan_first_assistant, FirstAssistantLimit);
}

OrderedMap<Rank, int> playerClanCount() {
    OrderedMap<Rank, int> counts;
    if (!isPlayerInClan()) {
        return counts;
    }
    const List<Ptr<GOClanMemberInfo>> members = playerClan()->members.values();
    // In a clan these four ranks get an entry even when nobody holds them, with a count of 0;
    // outside one the map stays empty.
    for (const Rank rank : {Rank::clan_leader, Rank::clan_first_assistant, Rank::clan_officer, Rank::clan_member}) {
        counts.set(rank, members.countIf([&](const auto& member) { return member && member->rank == rank; }));
    }
    return counts;
}

Rank getUserClanRole(const std::string& clanId) {
    return isPlayerInClanById(clanId) ? PlayerRights::getPlayerRank() : Rank::none;
}

// An unknown user gets none, the same answer as when the player has no clan.
Rank getRankMyClanMember(const std::string& userId) {
    const Ptr<GOClanMemberInfo> member = playerClan()->members.get(userId);
    return member && isPlayerInClan() ? member->rank : Rank::none;
}

int onlineUsersCount() {
    return isPlayerInClan() ? getOnlineUsersCountByMembers(playerClan()->members.keys()) : 0;
}

int getOnlineUsersCountByMembers(const List<std::string>& members) {
    const Ptr<IUsersLibrary> library = service<IUsersLibrary>();
    int count = 0;
    // Walks the users the library knows, so a member missing from it is not counted, even if
    // online.
    for (const auto& [id, user] : library->users->users_info) {
        if (user && members.contains(id) && library->getUserOnlineStatus(id) == ProfileStatus::online) {
            ++count;
        }
    }
    return count;
}

DateTime getCurrentStashTime() {
    return getCurrentStashByTime(serverLocalNow());
}

DateTime getCurrentStashByTime(DateTime now) {
    std::optional<DateTime> earliest;
    for (const std::string& schedule : playerClanData()->stash->time) {
        const DateTime payout = DateTime::fromUnixSeconds(DateTimeHelper::parse(schedule, now));
        // Strictly later than now: at exactly 10:00, with payouts at 10:00 and 18:00, the answer
        // is 18:00. The order of the schedule does not matter.
        if (payout > now && (!earliest || payout < earliest.value())) {
            earliest = payout;
        }
    }
    if (!earliest) {
        service<ILog>()->Log(LogLevels::Warning, LogTag, "Can't find time in Stash!!!");
        return now.addDays(kDaysWithoutSchedule);
    }
    return earliest.value();
}

std::int64_t getCurrentStashTimer() {
    // One reading of the clock serves both the search and the subtraction, so the result is always
    // above zero; without a coming payout it is 3 days, 259200 seconds.
    const DateTime now = serverLocalNow();
    return (getCurrentStashByTime(now) - now).wholeSeconds();
}

// The reverse of serverLocalNow's shift: a server text that reads as 4600 becomes 1000 with an
// offset of 3600. Text that may not fit TimePattern belongs in tryToTimestamp, which answers
// nullopt.
std::int64_t toTimestamp(const std::string& serverTime) {
    return DateTime::parse(serverTime, TimePattern).unixSeconds() - service<IServerTime>()->serverOffset();
}

std::optional<std::int64_t> tryToTimestamp(const std::string& serverTime) {
    const std::optional<DateTime> time = DateTime::tryParse(serverTime, TimePattern);
    if (!time) {
        return std::nullopt;
    }
    return time->unixSeconds() - service<IServerTime>()->serverOffset();
}

// Goes negative once the time has passed: for a moment at 1500 it gives 100 at 1400 and -100 at
// 1600.
std::int64_t secondsUntil(const std::string& serverTime) {
    return toTimestamp(serverTime) - service<IServerTime>()->now().unixSeconds();
}

std::int64_t secondsBetween(const std::string& start, const std::string& end) {
    return toTimestamp(end) - toTimestamp(start);
}

// The leader's question warns that the clan loses its head; told to a member, it would be untrue.
std::string leaveWarningKey() {
    return PlayerRights::getPlayerRank() == ClanMemberRank::clan_leader
               ? "dialog/warning/deleteclanlead/description"
               : "dialog/warning/deleteclanlead/description_member";
}

std::string getTagClanName(const std::string& name) {
    // The dots come on top of the limit. If it were 10, a name of 10 would stay whole and one of
    // 11 would become its first 10 characters and three dots.
    return format("[{0}]", text::length(name) > MaxNameLength ? text::truncate(name, MaxNameLength) + "..." : name);
}

Ptr<LeagueRibbonInfo> getLeagueInfo(const std::string& leagueId) {
    const Ptr<ILeagueModel> leagues = service<ILeagueModel>();
    // An empty list is one not built yet; without forcing, this builds it only then.
    leagues->calculateLeagueOrder(false);
    return leagues->leagueOrder().find([&](const Ptr<LeagueRibbonInfo>& league) { return league->id == leagueId; });
}

Ptr<LeagueRibbonInfo> getMyLeagueInfo() {
    return getLeagueInfo(service<ILeagueModel>()->myLeague());
}

namespace PlayerRights {

// Gives none outside a clan.
Rank getPlayerRank() {
    return getRankMyClanMember(service<IPlayerState>()->id());
}

bool canRemoveAllButTheLeader() {
    return isAtLeast(Rank::clan_first_assistant);
}

bool canChangeClanSettings() {
    return isAtLeast(Rank::clan_leader);
}

bool canChangeStash() {
    return isAtLeast(Rank::clan_leader);
}

bool canPromoteToOfficer() {
    return isAtLeast(Rank::clan_first_assistant);
}

bool canPromoteToAssistant() {
    return isAtLeast(Rank::clan_leader);
}

bool canPromoteToLeader() {
    return isAtLeast(Rank::clan_leader);
}

// Needs the same rank as canPromoteToAssistant, and canReduceToMember the same as
// canPromoteToOfficer, so whoever may grant a rank may also take it back; change them in pairs.
bool canReduceToOfficer() {
    return isAtLeast(Rank::clan_leader);
}

bool canReduceToMember() {
    return isAtLeast(Rank::clan_first_assistant);
}

bool canRemoveClan() {
    return isAtLeast(Rank::clan_leader);
}

bool canInviteToClan() {
    return isAtLeast(Rank::clan_officer);
}

bool canApplyRequest() {
    return isAtLeast(Rank::clan_officer);
}

bool canStartBoss() {
    return isAtLeast(Rank::clan_first_assistant);
}

bool canStartWar() {
    return isAtLeast(Rank::clan_first_assistant);
}

// PinnedMessage asks this at each tap to decide whether the unpin button shows.
bool canPinnedMessage() {
    return isAtLeast(Rank::clan_first_assistant);
}

} // namespace PlayerRights
} // namespace tw::ClanGOHelper
