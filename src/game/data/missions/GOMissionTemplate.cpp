/*
 * Lists the fields of the static mission records, builds enemy soldiers from ready parts and
 * gathers the episodes that an episode's outcomes lead to.
 */
#include "game/data/missions/GOMissionTemplate.h"

#include "base/Fields.h"
#include "game/data/heroes/GearData.h"
#include "game/data/missions/GOMission.h"
#include "game/data/rewards/RecompenseHelper.h"

namespace tw {

TW_FIELDS(GOLevelSoldier, id, level, enhancement, gear_level, gear, gems, skillboks, paint);
TW_FIELDS(GOLevelObjectAction, next, rewards);
TW_FIELDS(GOLevelObject, id, type, submission_id, actions, troop, enabled, finished, level, max_level, battle_arena,
          vip_multiplier_type, battle_difficulty, player_avatar, player_name);
TW_FIELDS(GOMissionTemplate, id, type, level, extra_encounter, max_level, turn_limit, initial_episodes, episodes,
          battle_arena, initial_quest, level_rewards, hard_mode, dont_hide_on_finish);
TW_ENUM_VALUES(LevelObjectWrapper::State, Locked, Active, Finished);
TW_FIELDS(LevelObjectWrapper, id, state, levelObjectTemplate, levelObject);

// Takes the lists by value and moves them into place, so a caller that passes temporaries copies
// nothing. It has no parameter for paint, which stays empty.
GOLevelSoldier::GOLevelSoldier(std::string id, int level, int enhancement, int gear_level, List<Ptr<GearData>> gear,
                               List<Ptr<GearData>> gems, List<Ptr<GearData>> skillboks)
    : id(std::move(id)),
      level(level),
      enhancement(enhancement),
      gear_level(gear_level),
      gear(std::move(gear)),
      gems(std::move(gems)),
      skillboks(std::move(skillboks)) {}

List<std::string> GOLevelObjectExtensions::getNextEpisodeKeys(const GOLevelObject& episode) {
    List<std::string> keys;
    // Repeats are kept: outcomes that open a, b and then b again give a, b, b, so a caller that
    // needs each key once must filter them.
    for (const auto& [name, action] : episode.actions) {
        // An outcome may be null in the map; it adds no keys.
        if (action) {
            keys.append(action->next);
        }
    }
    return keys;
}

} // namespace tw
