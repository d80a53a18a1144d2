/*
 * Lists the fields of a region record and finds the mission that opening the region starts.
 */
#include "game/data/missions/RegionTemplate.h"

#include "base/Fields.h"

namespace tw {

TW_FIELDS(RegionTemplate, id, name, open_actions, pvp_building1, pvp_building2, complete_quest, root_mission);

std::string RegionTemplate::opensMission() const {
    // The first action with this key decides, even if its value is empty; later ones are not read.
    for (const StringMap<std::string>& action : open_actions) {
        if (const std::string* mission = action.find("mission_start")) {
            return *mission;
        }
    }
    return {};
}

} // namespace tw
