/*
 * Registers the names of the toast types, so that code elsewhere can go between a type and its
 * text. The list repeats the enumerators of the header in the same order, and the two must be kept
 * in step: a type added there needs its entry here as well.
 */
#include "game/gui/core/notices/NotificationQueueItemData.h"

#include "base/Fields.h"

namespace tw {

TW_ENUM_VALUES(NotificationQueueItemData::Type, Quest, Achievement, PvPBuildingReward, PvPBuildingLost,
               TournamentFinished, TournamentPlaceDown, HeroTaskFinished, DailyRewardBuy, ClanInviteReceive,
               ClanRequestAccepted, ClanJoinRequest, ClanEventFinished, ClanStoreRefresh, ClanBossStarted,
               ClanBossFinished, ClanStashAvailable, ClanAttackAvailable, ClanPrepareStarted, ClanAttackStarted,
               ClanAttackFinished, ClanUnderAttack, TechTreeBuffUpdated, PrivateMessage, ShopSubscription,
               TreashureHuntStart, TreashureHuntFinish, FactionEventStart, FactionEventFinish, FactionEventGoalDone,
               FactionEventMilestoneDone, CouplingStart, CouplingTaskEnd, CouplingFinish, MercenaryStart,
               MercenaryFinish, AutobotBattleCompleteWin, AutobotBattleCompleteDefeated, AutobotHasNoHeroes,
               AutobotHasNoStamina, AutobotHasNoActivities);

} // namespace tw
