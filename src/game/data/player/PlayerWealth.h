#pragma once

#include "base/Record.h"

namespace tw {

/// The player's currencies. A shown amount can be negative once pending rewards are subtracted.
struct PlayerWealth : Record {
    int premium = 0;
    int gold = 0;
    int vip_points = 0;
    int battle_points = 0;
    int autobattle_points = 0;
    int clan_points = 0;
    int tech_points = 0;
    int battle_pass_points = 0;

    /// Compares the amounts; a missing wealth counts as all zeros.
    static bool equal(const Ptr<PlayerWealth>& one, const Ptr<PlayerWealth>& two);
    bool operator==(const PlayerWealth& other) const;
    /// Unlike `equal`, a missing `other` is no wealth at all, so it never equals this one.
    bool equals(const Ptr<PlayerWealth>& other) const;
    /// Folds the eight amounts in field order, h = h * 397 ^ amount, wrapping at 32 bits.
    std::int32_t hash() const;
    std::string toString() const;

    TW_RECORD(PlayerWealth);
};

} // namespace tw
