/*
 * Compares, hashes and prints the player's currency amounts. Equality, hash and text each go
 * through all eight amounts, as does the field list. A new currency has to be added to each of
 * them, or two different wealths could compare as equal.
 */
#include "game/data/player/PlayerWealth.h"

#include "base/Fields.h"
#include "base/Format.h"

namespace tw {

TW_FIELDS(PlayerWealth, premium, gold, vip_points, battle_points, autobattle_points, clan_points, tech_points,
          battle_pass_points);

// Two missing wealths are equal, and a missing one equals a wealth whose amounts are all zero.
bool PlayerWealth::equal(const Ptr<PlayerWealth>& one, const Ptr<PlayerWealth>& two) {
    const PlayerWealth nothing;
    return (one ? *one : nothing) == (two ? *two : nothing);
}

bool PlayerWealth::operator==(const PlayerWealth& other) const {
    return premium == other.premium && gold == other.gold && vip_points == other.vip_points &&
           battle_points == other.battle_points && autobattle_points == other.autobattle_points &&
           clan_points == other.clan_points && tech_points == other.tech_points &&
           battle_pass_points == other.battle_pass_points;
}

bool PlayerWealth::equals(const Ptr<PlayerWealth>& other) const {
    return other && *this == *other;
}

// Unsigned arithmetic makes the wrap on overflow well defined. Premium 1 and gold 2 give 1 * 397 ^
// 2 = 399 after the first round.
std::int32_t PlayerWealth::hash() const {
    constexpr std::uint32_t kFactor = 397;
    std::uint32_t h = static_cast<std::uint32_t>(premium);
    for (const int amount :
         {gold, vip_points, battle_points, autobattle_points, clan_points, tech_points, battle_pass_points}) {
        h = (h * kFactor) ^ static_cast<std::uint32_t>(amount);
    }
    return static_cast<std::int32_t>(h);
}

std::string PlayerWealth::toString() const {
    return format("[PlayerWealth: premium={0}, gold={1}, vip_points={2}, battle_points={3}, autobattle_points={4}, "
                  "clan_points={5}, tech_points={6}, battle_pass_points={7}]",
                  premium, gold, vip_points, battle_points, autobattle_points, clan_points, tech_points,
                  battle_pass_points);
}

} // namespace tw
