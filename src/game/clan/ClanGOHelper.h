#pragma once

// The small questions about the player's clan.

#include <string>

namespace tw {

namespace ClanGOHelper {

bool isPlayerInClanById(const std::string& clanId);

/// The most members that a clan may have, by the clan catalogue.
int maxClanSize();

} // namespace ClanGOHelper

} // namespace tw
