/*
 * Computes the player's level from total experience, orders list entries, and derives a
 * tournament's state. The level calculation walks up from level 1, asking expForPlayerLevel for
 * each threshold, with the curve taken from the server's settings. The other helpers depend only
 * on their arguments.
 */
#include "game/data/player/GOUtils.h"

#include "base/Text.h"
#include "engine/render/Material.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/settings/IGameSettingsServer.h"

namespace tw {

namespace GOUtils {

// An override for the level replaces the formula entirely. With step 100 and base 50, levels 1 to
// 4 need 0, 50, 300 and 850.
std::int64_t expForPlayerLevel(const PlayerExperienceSettings& user_exp, int level) {
    if (const auto* fixed = user_exp.override.find(std::to_string(level))) {
        return *fixed;
    }
    // Every product in 64 bits, the cube included: exact for any level, where a cube in floating point or a 32-bit
    // product of the base could only give a wrong threshold.
    const std::int64_t l = level;
    // The division by 6 loses nothing, since l * l * l - 7 * l is divisible by 6 for any whole l.
    return user_exp.step * ((l * l * l - 7 * l) / 6 + 1) + user_exp.base * (l - 1);
}

PlayerLevel calculatePlayerLevel(std::int64_t exp, int maxLevel) {
    const Ptr<PlayerExperienceSettings> curve = service<IGameSettingsServer>()->settings()->user_exp;
    PlayerLevel result;
    if (!curve) {
        return result;
    }
    result.nextLvlExp = expForPlayerLevel(*curve, 2);
    // Reaching a threshold exactly already gives the level. With thresholds 50, 300 and 850, 320
    // experience ends at level 3, between 300 and 850. At maxLevel the climb stops, so the
    // experience may then exceed nextLvlExp.
    while (exp >= result.nextLvlExp && result.level < maxLevel) {
        ++result.level;
        result.currentLvlExp = result.nextLvlExp;
        result.nextLvlExp = expForPlayerLevel(*curve, result.level + 1);
    }
    return result;
}

// Rarity decides first, then faction, both by enum order; the identifiers only break a tie.
int compareRarityFactionIdent(GOHeroRarity firstRarity, GOHeroRarity secondRarity, GOHeroFaction firstFaction,
                              GOHeroFaction secondFaction, std::string_view firstIdent, std::string_view secondIdent) {
    if (firstRarity != secondRarity) {
        return firstRarity < secondRarity ? -1 : 1;
    }
    if (firstFaction != secondFaction) {
        return firstFaction < secondFaction ? -1 : 1;
    }
    return text::collate(firstIdent, secondIdent);
}

TournamentStatus statused(const Ptr<GOTournaments>& tournaments, const std::string& id) {
    const Ptr<GOTournamentAllData> data = tournaments ? tournaments->getAllData(id) : nullptr;
    if (!data) {
        return TournamentStatus::Disabled;
    }
    // Rewards are tested before `active`, so a tournament that has both counts as finished.
    if (data->rewards) {
        return TournamentStatus::Finished;
    }
    return data->active ? TournamentStatus::Active : TournamentStatus::Available;
}

bool tournamentActive(const Ptr<GOTournaments>& tournaments, const std::string& id) {
    return statused(tournaments, id) == TournamentStatus::Active;
}

std::string clearServiceChars(std::string_view text) {
    return text::replace(text, ServiceChar, "");
}

bool checkMaterialIsCloneOrInstance(const Ptr<Material>& material) {
    return material && (text::contains(material->name(), "(Clone)") || text::contains(material->name(), "(Instance)"));
}

} // namespace GOUtils

} // namespace tw
