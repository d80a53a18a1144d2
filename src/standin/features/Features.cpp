/*
 * Builds the complete rule table by handing one Rules object to each feature's add function in
 * turn. Each function registers its own commands and signal listeners there, and the features are
 * otherwise unknown to this code. The sequence of calls is part of the behaviour: it decides the
 * order of listeners, and a later registration of the same command replaces an earlier one. A new
 * feature needs both a declaration and a call.
 */
#include "standin/features/Features.h"

namespace tw::standin {

// Each is defined in the file of this folder that bears its feature's name.
void addAutoBotRules(Rules& rules);
// The order of these declarations has no effect. A declaration without a matching call still
// compiles, but leaves that feature's commands unregistered.
void addBattleKindsRules(Rules& rules);
void addBattlesRules(Rules& rules);
void addBoostersRules(Rules& rules);
void addCashBackRules(Rules& rules);
void addChatRules(Rules& rules);
void addClanEventsRules(Rules& rules);
void addClansRules(Rules& rules);
void addClanMembershipRules(Rules& rules);
void addClanWarsRules(Rules& rules);
void addCouplingRules(Rules& rules);
// Declared beside the other clan features, yet called only after the store's rules.
void addClanShopRules(Rules& rules);
void addClanHeroRequestsRules(Rules& rules);
void addDefendersRules(Rules& rules);
void addDirectMessagesRules(Rules& rules);
void addDisassemblyRules(Rules& rules);
void addFactionEventRules(Rules& rules);
void addGearRules(Rules& rules);
void addHeroesRules(Rules& rules);
void addHeroTasksRules(Rules& rules);
void addHeroTaskBoardRules(Rules& rules);
void addHeroTimersRules(Rules& rules);
void addMercenaryRules(Rules& rules);
void addNewsRules(Rules& rules);
void addProfileRules(Rules& rules);
void addGameProfileRules(Rules& rules);
void addMissionsRules(Rules& rules);
void addPvPShipsRules(Rules& rules);
void addQuestsRules(Rules& rules);
void addRestartRules(Rules& rules);
void addRewardsRules(Rules& rules);
void addSessionRules(Rules& rules);
void addShipRules(Rules& rules);
void addSitesRules(Rules& rules);
void addStaminaRules(Rules& rules);
void addStoreRules(Rules& rules);
void addStoreTimersRules(Rules& rules);
void addTreasureHuntsRules(Rules& rules);
void addTournamentsRules(Rules& rules);
void addUsersRules(Rules& rules);
void addWeeklyRules(Rules& rules);
void addQuestActionsRules(Rules& rules);

/// Listeners of one signal run in this order.
void addAllFeatures(Rules& rules) {
    addAutoBotRules(rules);
    addBattleKindsRules(rules);
    addBattlesRules(rules);
    addBoostersRules(rules);
    addCashBackRules(rules);
    addChatRules(rules);
    addClanEventsRules(rules);
    addClansRules(rules);
    addClanMembershipRules(rules);
    addClanWarsRules(rules);
    addCouplingRules(rules);
    addClanHeroRequestsRules(rules);
    addDefendersRules(rules);
    addDirectMessagesRules(rules);
    addDisassemblyRules(rules);
    addFactionEventRules(rules);
    addGearRules(rules);
    addHeroesRules(rules);
    addHeroTasksRules(rules);
    addHeroTimersRules(rules);
    addMercenaryRules(rules);
    addNewsRules(rules);
    addProfileRules(rules);
    addGameProfileRules(rules);
    addMissionsRules(rules);
    addQuestsRules(rules);
    // After the quests, which unlock the board.
    addHeroTaskBoardRules(rules);
    addPvPShipsRules(rules);
    addRestartRules(rules);
    addRewardsRules(rules);
    addSessionRules(rules);
    addShipRules(rules);
    addSitesRules(rules);
    addStaminaRules(rules);
    // Must stay ahead of the clan store: called after it, this would put the general purchase rule
    // back in force.
    addStoreRules(rules);
    // The clan store's purchase is the clan's: its rule replaces the store's.
    addClanShopRules(rules);
    addStoreTimersRules(rules);
    addTreasureHuntsRules(rules);
    addTournamentsRules(rules);
    addUsersRules(rules);
    addWeeklyRules(rules);
    // Being last, its listeners run after those that other features attach to the same signal.
    addQuestActionsRules(rules);
}

} // namespace tw::standin
