#pragma once

#include "base/DateTime.h"
#include "base/OrderedMap.h"
#include "base/Ptr.h"
#include "game/data/clan/ClanEnums.h"

#include <string>

namespace tw {

struct ClanData;
struct GOClan;
struct LeagueRibbonInfo;

/// The small questions about the player's clan, answered from the player document at each call.
namespace ClanGOHelper {

inline constexpr char LogTag[] = "ClanGOHelper";
/// The characters of a clan's name that its tag keeps.
inline constexpr int MaxNameLength = 5;
inline constexpr int FirstAssistantLimit = 1;

/// The clan catalogue (catalogue/ClanSettings.h), read once.
Ptr<ClanData> playerClanData();
/// The most members that a clan may have.
int maxClanSize();

/// The document's clan record; a blank one while it has none.
Ptr<GOClan> playerClan();
bool isPlayerInClan();
bool isPlayerInClanById(const std::string& clanId);
std::string playerClanName();
bool isClanInWar();

bool isPlayerClanOfficerLimit();
bool isPlayerClanFirstAssistantLimit();
/// The number of members of each rank, highest rank first; empty outside a clan.
OrderedMap<ClanMemberRank, int> playerClanCount();
/// The player's own rank, if that is the player's clan.
ClanMemberRank getUserClanRole(const std::string& clanId);
ClanMemberRank getRankMyClanMember(const std::string& userId);

// Only users that the users cache holds are counted.
int onlineUsersCount();
int getOnlineUsersCountByMembers(const List<std::string>& members);

// The next payout of the stash, on the server's calendar.
DateTime getCurrentStashTime();
DateTime getCurrentStashByTime(DateTime now);
std::int64_t getCurrentStashTimer();

/// How the clan records write a time on the server's calendar.
inline constexpr char TimePattern[] = "yyyy-MM-dd HH:mm:ss";
// These throw for a text of another form.
std::int64_t toTimestamp(const std::string& serverTime);
/// Nothing for a text of another form.
std::optional<std::int64_t> tryToTimestamp(const std::string& serverTime);
std::int64_t secondsUntil(const std::string& serverTime);
std::int64_t secondsBetween(const std::string& start, const std::string& end);

/// The question asked before the player leaves the clan, as a text key: only a leader is told that the clan loses
/// its lead.
std::string leaveWarningKey();

/// "[Gulls]", or "[Barna...]" for a longer name.
std::string getTagClanName(const std::string& name);

/// Nothing for a league that is not on the ribbon.
Ptr<LeagueRibbonInfo> getLeagueInfo(const std::string& leagueId);
Ptr<LeagueRibbonInfo> getMyLeagueInfo();

/// What the player's rank allows. The windows ask before they offer an action; the models send whatever they are told.
namespace PlayerRights {

ClanMemberRank getPlayerRank();

bool canRemoveAllButTheLeader();
bool canChangeClanSettings();
bool canChangeStash();
bool canPromoteToOfficer();
bool canPromoteToAssistant();
bool canPromoteToLeader();
bool canReduceToOfficer();
bool canReduceToMember();
bool canRemoveClan();
bool canInviteToClan();
bool canApplyRequest();
bool canStartBoss();
bool canStartWar();
bool canPinnedMessage();

} // namespace PlayerRights
} // namespace ClanGOHelper
} // namespace tw
