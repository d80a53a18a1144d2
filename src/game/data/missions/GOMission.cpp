/*
 * Lists the fields of the player's mission progress records, from the active and finished missions
 * down to an episode's enemies.
 */
#include "game/data/missions/GOMission.h"

#include "base/Fields.h"
#include "game/data/heroes/PlayerHero.h"

namespace tw {

TW_FIELDS(EncounterExtra, l);
TW_FIELDS(GOMissionStash, turn_count);
TW_FIELDS(GOLevelObjectState, enemy, level);
TW_FIELDS(GOMission, id, level, active_episodes, finished_episodes, episodes, encounter, stash, mid);
TW_FIELDS(GOPlayerMissions, active, finished);

} // namespace tw
