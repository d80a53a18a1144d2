#pragma once

#include "standin/rules/Call.h"

/// The invented clans live in content/standin/clans.json. For the player's own, the document holds over that file.
namespace tw::standin {

/// The clans of the league and the ladders, best score first.
std::vector<std::string> clanIds(const Call& call);
/// Every clan that a search may find: those of the league and the invented fleet of others, best score first.
std::vector<std::string> searchableClanIds(const Call& call);

/// A clan as the server keeps it (its public data and "members"), wherever it lives: the server's notes of clans that
/// players changed, the file, or the invented fleet. Null for an unknown id. The player's own clan is the document's.
Json storedClan(const Call& call, const std::string& clanId);
/// Keeps a clan that the player has left or changed from outside.
void storeClan(Call& call, const std::string& clanId, const Json& clan);
/// The invented clans beyond the league; `fleetClan` is null for another id.
std::vector<std::string> fleetClanIds();
Json fleetClan(const std::string& clanId);
/// Null for an id that is no invented sailor.
Json sailorInfo(const Call& call, const std::string& userId);
/// The invented sailors who are in no clan, and whom a search may find.
std::vector<std::string> sailorIds();
/// How the clan records write a time: "yyyy-MM-dd HH:mm:ss".
std::string serverTimeText(std::int64_t seconds);
/// The seconds of such a text; 0 for a text of another form.
std::int64_t serverTimeSeconds(const std::string& text);

/// A clan's public data, as "clan_users_info" carries it; null for an unknown id.
Json clanInfo(const Call& call, const std::string& clanId);

/// Empty for a user without a clan.
std::string clanOfUser(const Call& call, const std::string& userId);

/// Pushes the league season and the one division, in which every clan plays.
void pushDivisionInfo(Call& call);

} // namespace tw::standin
