#include "standin/features/Features.h"

namespace tw::standin {

// Each is defined in the file of this folder that bears its feature's name.
void addGearRules(Rules& rules);
void addHeroesRules(Rules& rules);
void addRewardsRules(Rules& rules);
void addSessionRules(Rules& rules);
void addStaminaRules(Rules& rules);
void addUsersRules(Rules& rules);

/// Listeners of one signal run in this order.
void addAllFeatures(Rules& rules) {
    addGearRules(rules);
    addHeroesRules(rules);
    addRewardsRules(rules);
    addSessionRules(rules);
    addStaminaRules(rules);
    addUsersRules(rules);
}

} // namespace tw::standin
