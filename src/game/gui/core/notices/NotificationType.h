#pragma once

#include "base/List.h"
#include "base/OrderedMap.h"
#include "base/Record.h"

namespace tw {

/// What a badge can stand for. The save file holds the names.
enum class NotificationType {
    TournamentNew = 0,
    TournamentFinished = 1,
    TournamentPlaceDown = 3,
    HeroNew = 10,
    HeroUnlock,
    HeroUpgrade,
    QuestNew = 20,
    QuestFinished,
    AchievementFinished = 30,
    PvPBuildingNew = 40,
    PvPBuildingReward,
    PvPBuildingToCapture,
    RegionNew = 50,
    RegionBoss,
    RegionExtraEncounter,
    Weekly = 60,
    VIPStatus = 70,
    DailyRewardClaim = 80,
    DailyRewardBuy,
    SocialSupportDesk = 90,
    HeroTaskNew = 100,
    HeroTaskClaim,
    ShopFreeBooster = 110,
    ClanInvite = 120,
    Chat,
    ClanJoin,
    ClanEvent,
    ClanShop,
    ClanBossStart,
    ClanBossFinished,
    ClanStash,
    ClanWar,
    ClanLeagueEndSeason = 133,
    ShopCashBack = 129,
    ShipUpgrade,
    ShopSubscription,
    TreasureHuntReward,
    NewsFeed = 134,
    MercsNew = 136,
    EventHeroTask = 138,
    FactionEventReward = 140,
    AutoBotLog,
    AutoBotDisabled,
    RankSubscriptionReward,
    BattlePassNew = 150,
    BattlePassGoalFinished = 152,
    BattlePassFinished = 154,
};
TW_ENUM(NotificationType);

/// The pending ids of some types, as a badge holder receives them.
using NotificationMap = OrderedMap<NotificationType, List<std::string>>;

} // namespace tw
