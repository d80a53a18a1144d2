#pragma once

#include "standin/rules/Call.h"

/// Clan wars at sea: a leader declares one on a clan of the division, it is prepared, then fought ship against ship
/// for the war's duration, and the side with more ships afloat takes part of the other's stash and rating.
namespace tw::standin {

/// The war entry of a clan in the division ("war" and "cooldowns"), as the league shows it; empty outside a war.
Json divisionWarOf(const Call& call, const std::string& clanId);

} // namespace tw::standin
