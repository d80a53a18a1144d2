/*
 * Names the fields of the map's sites and works out the time to an owner's reward between updates.
 */
#include "game/data/pvp/PvPBuildings.h"

#include "base/Fields.h"
#include "game/core/Utils.h"
#include "game/data/heroes/PlayerHero.h"
#include "game/data/profile/ProfileBase.h"

namespace tw {

TW_FIELDS(PvPBuildingBattle, probability_attack);
TW_FIELDS(PvPBuildingStats, top, attacks, captures);
TW_FIELDS(PvPBuildingData, owner, stats, troops, fortify_cost, fortify_level, fortify_available, level, locked, closed,
          time_left_until_reward, message);
TW_FIELDS(PvPBuildingState, pending_rewards, building_data, battle);
TW_FIELDS(PlayerPvPBuildings, by_id);

// battle and building_data of a state have no such default and start null.
PvPBuildingData::PvPBuildingData() : owner(make<ProfileId>()), stats(make<PvPBuildingStats>()) {}

// With 90 seconds left at the update and 100 elapsed, the result is -10.
int PvPBuildingData::timeTillRewardOwnerActual() const {
    const TimeSpan elapsed = Utils::currentUTCTime() - updatedOnClient;
    return saturateToInt(static_cast<double>(time_left_until_reward - elapsed.wholeSeconds()));
}

} // namespace tw
