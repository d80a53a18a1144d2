#pragma once

#include "base/Record.h"

namespace tw {

/// The local player's part in a clan war's sea. The names are also the keys of the texts on the sea screen.
enum class ClanWarPlayerState {
    die,
    waiting,
    search_opponent,
    opponent_found,
    opponent_not_found,
    waiting_for_start_battle,
    under_attack,
    under_attack_in_battle,
};
TW_ENUM(ClanWarPlayerState);

} // namespace tw
