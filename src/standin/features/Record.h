#pragma once

#include "standin/rules/Call.h"

/// What the player has done, as the profile's statistics show it: battles by type, hero tasks, and deeds for the clan.
/// It lives in the server's notes of the account, and so never crosses the wire as such. A path is dotted, such as
/// "battles.pve.win" or "clan.boss_battles".
namespace tw::standin {

void addToRecord(Call& call, const std::string& path, std::int64_t amount = 1);
std::int64_t recorded(const Call& call, const std::string& path);

} // namespace tw::standin
