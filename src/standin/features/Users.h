#pragma once

#include "standin/rules/Call.h"

/// The other players. They are invented, and live in content/standin/rivals.json.
namespace tw::standin {

/// Their user ids, strongest first.
std::vector<std::string> rivalIds(const Call& call);

/// The public data of a rival or of the player, as "users_info" carries it; null for an unknown id.
Json userInfo(const Call& call, const std::string& userId);

/// A rival's defenders, as a list of heroes with "id", "l", "enhancement" and "gear_level".
Json rivalTeam(const Call& call, const std::string& userId);

} // namespace tw::standin
