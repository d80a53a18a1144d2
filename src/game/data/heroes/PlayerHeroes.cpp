/*
 * Resolves the ids of the battle team into detached hero copies, looking first among the player's
 * own heroes and then among the hired ones. The result keeps the team's order but can be shorter
 * than the team.
 */
#include "game/data/heroes/PlayerHeroes.h"

#include "base/Fields.h"
#include "game/core/ioc/TheGame.h"
#include "game/data/heroes/PlayerHeroExtension.h"
#include "game/data/mercenary/IMercenaryModel.h"
#include "game/data/mercenary/MarketRecords.h"
#include "game/data/rewards/RecompenseHelper.h"

namespace tw {

TW_FIELDS(GODevouredPrepareInfo, count, price);
TW_FIELDS(PlayerHeroes, total_hero_weight, by_id, team, devoured);

List<Ptr<PlayerHero>> PlayerHeroes::teamHeroes() const {
    List<Ptr<PlayerHero>> heroes;
    for (const std::string& id : team) {
        // An own hero wins over a hire with the same id.
        if (const Ptr<PlayerHero> own = by_id.get(id)) {
            heroes.push_back(PlayerHeroExtension::copy(own));
            continue;
        }
        const auto hired = service<IMercenaryModel>()->getHireHeroes();
        if (const auto hire = hired.find([&](const Ptr<HireHeroGO>& entry) { return entry->id == id; })) {
            // The -1 leaves the hire's stamina as it is.
            heroes.push_back(PlayerHeroExtension::copyMerc(hire->hero, hire->heroId, hire->heroId, -1));
        }
    }
    return heroes;
}

} // namespace tw
