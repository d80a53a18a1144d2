#pragma once

#include "standin/rules/Call.h"

/// The invented clans live in content/standin/clans.json. For the player's own, the document holds over that file.
namespace tw::standin {

/// All clans, best score first.
std::vector<std::string> clanIds(const Call& call);

/// A clan's public data, as "clan_users_info" carries it; null for an unknown id.
Json clanInfo(const Call& call, const std::string& clanId);

/// Empty for a user without a clan.
std::string clanOfUser(const Call& call, const std::string& userId);

/// Pushes the league season and the one division, in which every clan plays.
void pushDivisionInfo(Call& call);

} // namespace tw::standin
