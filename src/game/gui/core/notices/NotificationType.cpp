/*
 * Registers the names of the badge types, which are what the save file holds, so renaming an entry
 * cuts it off from ids already saved under the old name.
 */
#include "game/gui/core/notices/NotificationType.h"

#include "base/Fields.h"

namespace tw {

// A place in this list is not the value: ClanLeagueEndSeason is 133 yet comes before ShopCashBack,
// which is 129.
TW_ENUM_VALUES(NotificationType, TournamentNew, TournamentFinished, TournamentPlaceDown, HeroNew, HeroUnlock,
               HeroUpgrade, QuestNew, QuestFinished, AchievementFinished, PvPBuildingNew, PvPBuildingReward,
               PvPBuildingToCapture, RegionNew, RegionBoss, RegionExtraEncounter, Weekly, VIPStatus, DailyRewardClaim,
               DailyRewardBuy, SocialSupportDesk, HeroTaskNew, HeroTaskClaim, ShopFreeBooster, ClanInvite, Chat,
               ClanJoin, ClanEvent, ClanShop, ClanBossStart, ClanBossFinished, ClanStash, ClanWar, ClanLeagueEndSeason,
               ShopCashBack, ShipUpgrade, ShopSubscription, TreasureHuntReward, NewsFeed, MercsNew, EventHeroTask,
               FactionEventReward, AutoBotLog, AutoBotDisabled, RankSubscriptionReward, BattlePassNew,
               BattlePassGoalFinished, BattlePassFinished);

} // namespace tw
